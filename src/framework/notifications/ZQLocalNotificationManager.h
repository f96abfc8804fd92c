#pragma once

#include "framework/notifications/INotificationHandler.h"

// Notifications that the device shows while the game is not in use. See INotificationHandler for the rules.
class ZQLocalNotificationManager {
public:
    // Comes before all else, and cancels what earlier runs have scheduled.
    static void Initialize();

    static void RegisterLocalNotification(std::string_view notificationID, std::chrono::seconds remainingTime,
                                          std::string title, std::string body);
    static void CancelNotification(std::string_view notificationId) { Handler().CancelNotification(notificationId); }
    static void CancelAllNotifications() { Handler().CancelAllNotifications(); }
    static bool IsNotificationAllowed() { return Handler().IsNotificationAllowed(); }
    static std::optional<std::string> GetOpenedNotificationId() { return Handler().GetOpenedNotificationId(); }
    static void ClearOpenedNotificationId() { Handler().ClearOpenedNotificationId(); }

private:
    static INotificationHandler& Handler();
};
