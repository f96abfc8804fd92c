#pragma once

#include <vector>

#include "framework/notifications/INotificationHandler.h"

// Schedules through the device's notification service. That hands out numbers of its own, so the stored settings keep
// the number for each id.
class NotificationHandlerAndroid final : public INotificationHandler {
public:
    static constexpr std::string_view KeyAndroidNotificationID = "notificationAndroidNotificationID";
    static constexpr char AndroidChannelID[] = "PushNotification";

    void Initialize() override;
    void RegisterLocalNotification(std::string_view notificationID, std::chrono::seconds remainingTime,
                                   const Content& content) override;
    void CancelNotification(std::string_view notificationID) override;
    void CancelAllNotifications() override;
    bool IsNotificationAllowed() const override { return true; }
    std::optional<std::string> GetOpenedNotificationId() const override;
    void ClearOpenedNotificationId() override;

private:
    struct Entry {
        std::string id;
        int internalId;
    };

    void LoadIds();
    void StoreIds() const;

    std::vector<Entry> entries;  // in the order of registration
};
