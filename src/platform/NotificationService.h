#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct NotificationChannel {
    enum class Importance { Low = 2, Default = 3, High = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool canBypassDoNotDisturb = false;
    bool canShowBadge = true;
    bool lights = false;
    bool vibration = false;
    bool privateOnLockScreen = true;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::int64_t delaySeconds = 0;  // from the moment it is scheduled
    bool bigText = false;           // shows the whole text when expanded
    int number = 0;                 // on the application's badge
    std::string intentData;         // comes back when the notification opens the game
};

enum class NotificationPermission { Allowed, Denied };

// Notifications that the device shows later. Channels and the schedule outlast the run.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    // Asks the player, on a device that needs their permission.
    virtual void RequestPermission(std::function<void(NotificationPermission)> onAnswer) = 0;

    virtual bool HasChannel(std::string_view channelId) const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    // Returns the id by which it can be cancelled, also in a later run.
    virtual int Schedule(const LocalNotification& notification, std::string_view channelId) = 0;
    virtual void Cancel(int id) = 0;
    // Removes the scheduled notifications and those on display.
    virtual void CancelAll() = 0;

    // The intent data of the notification that last opened or resumed the game, until it is cleared.
    virtual std::optional<std::string> OpenedIntentData() const = 0;
    virtual void ClearOpenedIntent() = 0;
};
