#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

enum class NotificationPermission;

// Calls the player back. Reminders that suit the campaign's progress are scheduled whenever the game loses focus or
// quits, and cancelled when it is back. The first instance lasts for the run; later ones remove themselves.
class LocalNotificationManager final : public Component {
public:
    // The names are the notifications' ids on the device and in analytics.
    enum class NotificationID {
        Notification_FinishedLevel30,
        Notification_NotFinishedLevel30,
        Notification_FinishedLevel15,
        Notification_NotFinishedLevel15,
        Notification_ComeBack12Hours,
        Notification_ComeBack24Hours,
    };

    static constexpr char NotificationOpenedEvent[] = "LocalNotifications_OpenApp";
    static constexpr char NotificationOpenedEventIdParameter[] = "LocalNotificationID";

    // Does nothing while there is no instance.
    static void RequestPermissionAtPositiveMoment();
    static void CancelNotifications();

    void RequestPermission(std::function<void(NotificationPermission)> completeMethod);

private:
    void OnCreated() override;
    void OnFocusChanged(bool focused) override;
    void OnQuit() override;

    void CheckIfAppWasOpenedFromNotification();
    static void ScheduleNotifications();
    static void RegisterNotification(NotificationID id, std::chrono::seconds delay);
    // The campaign's levels that the player has not won.
    static std::vector<int> GetMissingCrowns();

    static inline Ref<LocalNotificationManager> instance;
};

ENUM_NAMES(LocalNotificationManager::NotificationID, Notification_FinishedLevel30, Notification_NotFinishedLevel30,
           Notification_FinishedLevel15, Notification_NotFinishedLevel15, Notification_ComeBack12Hours,
           Notification_ComeBack24Hours)
