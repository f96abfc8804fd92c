/*
 * Schedules and cancels notifications through the device's service and remembers which of the
 * service's numbers belongs to which id. The list in memory is read from the stored settings by
 * Initialize and written back after each change, so that a later run can still cancel what this
 * one scheduled. Initialize must come before any registration, since loading replaces the list.
 */
#include "framework/notifications/NotificationHandlerAndroid.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Device.h"
#include "platform/NotificationService.h"
#include "platform/StoredSettings.h"

namespace {

// The stored record is two arrays of the same length.
constexpr char IdsMember[] = "_notificationIDs";
constexpr char InternalIdsMember[] = "_notificationInternalIDs";

NotificationService& Service() { return Device::Current().Notifications(); }

}  // namespace

void NotificationHandlerAndroid::Initialize() {
    LoadIds();
    // A channel that exists already is left as it is.
    if (Service().HasChannel(AndroidChannelID)) return;
    Service().RegisterChannel({.id = AndroidChannelID,
                               .name = AndroidChannelID,
                               .description = AndroidChannelID,
                               .importance = NotificationChannel::Importance::High});
}

void NotificationHandlerAndroid::RegisterLocalNotification(std::string_view notificationID,
                                                           std::chrono::seconds remainingTime, const Content& content) {
    // Removes both the pending notification and its entry, so that an id never gets a second entry
    // here and CancelNotification may stop at the first match.
    CancelNotification(notificationID);
    const LocalNotification notification{.title = content.title,
                                         .text = content.body,
                                         .smallIcon = content.smallIcon,
                                         .largeIcon = content.largeIcon,
                                         .delaySeconds = remainingTime.count(),
                                         .bigText = true,
                                         .number = content.badge,
                                         .intentData = std::string(notificationID)};
    // The id travels as the intent data, which is what GetOpenedNotificationId hands back when the
    // notification opens the game.
    entries.push_back({notification.intentData, Service().Schedule(notification, AndroidChannelID)});
    StoreIds();
}

void NotificationHandlerAndroid::CancelNotification(std::string_view notificationID) {
    const auto entry = std::ranges::find(entries, notificationID, &Entry::id);
    // An id without an entry is no error, and nothing is written.
    if (entry == entries.end()) return;

    // The number must be used before the erase, which invalidates `entry`.
    Service().Cancel(entry->internalId);
    entries.erase(entry);
    StoreIds();
}

void NotificationHandlerAndroid::CancelAllNotifications() {
    for (const Entry& entry : entries) Service().Cancel(entry.internalId);
    entries.clear();
    StoreIds();
    Service().CancelAll();  // also those on display, and those whose record was lost
}

std::optional<std::string> NotificationHandlerAndroid::GetOpenedNotificationId() const {
    return Service().OpenedIntentData();
}

void NotificationHandlerAndroid::ClearOpenedNotificationId() { Service().ClearOpenedIntent(); }

void NotificationHandlerAndroid::LoadIds() {
    entries.clear();
    // Text that is not JSON gives a discarded value instead of an exception. Calling `find` on
    // that, or on anything but an object, gives end(), so the list stays empty.
    const auto record =
        nlohmann::json::parse(StoredSettings::GetString(KeyAndroidNotificationID), nullptr, /*allow_exceptions=*/false);
    const auto ids = record.find(IdsMember);
    const auto internalIds = record.find(InternalIdsMember);
    if (ids == record.end() || internalIds == record.end()) return;
    if (!ids->is_array() || !internalIds->is_array() || ids->size() != internalIds->size()) return;

    for (size_t i = 0; i < ids->size(); ++i) {
        // One element of the wrong type discards the entries read so far too: the record is taken
        // whole or not at all.
        if (!(*ids)[i].is_string() || !(*internalIds)[i].is_number_integer()) return entries.clear();
        entries.push_back({(*ids)[i].get<std::string>(), (*internalIds)[i].get<int>()});
    }
}

void NotificationHandlerAndroid::StoreIds() const {
    // The arrays are created explicitly so that an empty list is stored as [] and not as null,
    // which LoadIds would reject. The entries {"daily", 7} and {"gift", 9} become ["daily","gift"]
    // and [7,9], paired by index.
    nlohmann::json record{{IdsMember, nlohmann::json::array()}, {InternalIdsMember, nlohmann::json::array()}};
    for (const Entry& entry : entries) {
        record[IdsMember].push_back(entry.id);
        record[InternalIdsMember].push_back(entry.internalId);
    }
    StoredSettings::SetString(KeyAndroidNotificationID, record.dump());
}
