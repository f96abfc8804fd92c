#pragma once

#include <vector>

#include "platform/NotificationService.h"
#include "platform/desktop/DataFiles.h"

struct DesktopContext;

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    LocalNotification notification;
    std::int64_t fireTime = 0;  // seconds since 1970
};

// Keeps the channels and the schedule in `notifications.json` in the data folder. Nothing on the desktop shows them,
// so they need no permission. A damaged file is set aside as the settings' is.
class DesktopNotifications final : public NotificationService {
public:
    explicit DesktopNotifications(DesktopContext& context);

    void RequestPermission(std::function<void(NotificationPermission)> onAnswer) override;
    bool HasChannel(std::string_view channelId) const override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const LocalNotification& notification, std::string_view channelId) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::optional<std::string> OpenedIntentData() const override;
    void ClearOpenedIntent() override;

    const std::vector<ScheduledNotification>& Scheduled() const { return scheduled; }

private:
    std::string Path() const;
    void Load();
    void Save();

    DesktopContext& context;
    std::vector<std::string> channelIds;
    std::vector<ScheduledNotification> scheduled;
    int lastId = 0;
    DataFiles::WriteWarnings warnings;
};
