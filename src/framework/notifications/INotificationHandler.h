#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// One platform's local notifications, under ids of the caller's choosing that outlast the run.
class INotificationHandler {
public:
    struct Content {
        std::string title;
        std::string subtitle;
        std::string body;
        int badge = 0;
        std::string smallIcon;
        std::string largeIcon;
    };

    virtual ~INotificationHandler() = default;

    virtual void Initialize() = 0;
    // Replaces a pending notification of the same id.
    virtual void RegisterLocalNotification(std::string_view notificationID, std::chrono::seconds remainingTime,
                                           const Content& content) = 0;
    virtual void CancelNotification(std::string_view notificationID) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual bool IsNotificationAllowed() const = 0;
    // The notification that last opened or resumed the game, until it is cleared.
    virtual std::optional<std::string> GetOpenedNotificationId() const = 0;
    virtual void ClearOpenedNotificationId() = 0;
};
