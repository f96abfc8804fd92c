/*
 * Keeps the notification channels and the schedule in memory and mirrors them in a JSON file. The
 * constructor loads that file, and every call that really changes something writes it whole again,
 * so memory and disk agree after a successful save. An entry stays in the schedule after its time
 * has passed, until it is cancelled. The notification that opened the game is apart from this: it
 * lives in the shared device conditions.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/desktop/DataFiles.h"
#include "platform/desktop/DesktopContext.h"
#include "platform/desktop/DeviceJson.h"

namespace {

// Throws when a member is missing or of another type.
ScheduledNotification FromJson(const nlohmann::json& json) {
    // The member names must match those that ToJson writes for a ScheduledNotification, or Load
    // takes the file for damaged.
    return {.id = json.at("id"),
            .channelId = json.at("channel"),
            .notification = {.title = json.at("title"),
                             .text = json.at("text"),
                             .smallIcon = json.at("smallIcon"),
                             .largeIcon = json.at("largeIcon"),
                             .delaySeconds = json.at("delaySeconds"),
                             .bigText = json.at("bigText"),
                             .number = json.at("number"),
                             .intentData = json.at("intentData")},
            .fireTime = json.at("fireTime")};
}

// The file holds no other numbers, and converting a huge one to an integer is undefined.
bool IsNotFloat(int /*depth*/, nlohmann::json::parse_event_t /*event*/, nlohmann::json& value) {
    // Returning false makes the parser discard the value, so a member such as "lastId": 1e30
    // throws when it is read and Load starts afresh. A whole number too large for 64 bits also
    // parses as a float and goes the same way.
    return !value.is_number_float();
}

}  // namespace

DesktopNotifications::DesktopNotifications(DesktopContext& context) : context(context) { Load(); }

void DesktopNotifications::RequestPermission(std::function<void(NotificationPermission)> onAnswer) {
    context.Answer(std::move(onAnswer), NotificationPermission::Allowed);
}

bool DesktopNotifications::HasChannel(std::string_view channelId) const {
    return std::ranges::find(channelIds, channelId) != channelIds.end();
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    if (HasChannel(channel.id)) return;
    channelIds.push_back(channel.id);
    Save();
}

int DesktopNotifications::Schedule(const LocalNotification& notification, std::string_view channelId) {
    // Ids start at 1. After the largest int, or a negative lastId from the file, they start at 1
    // again, which also avoids a signed overflow.
    lastId = lastId < 0 || lastId == std::numeric_limits<int>::max() ? 1 : lastId + 1;
    // The time is fixed here as an absolute one: a delay of 60 scheduled at second 1000 gives a
    // fireTime of 1060, which still holds after a restart.
    scheduled.push_back({lastId, std::string(channelId), notification, std::time(nullptr) + notification.delaySeconds});
    Save();
    return lastId;
}

void DesktopNotifications::Cancel(int id) {
    // An unknown id changes nothing, so it costs no write.
    if (std::erase_if(scheduled, [id](const ScheduledNotification& entry) { return entry.id == id; }) > 0) Save();
}

void DesktopNotifications::CancelAll() {
    if (scheduled.empty()) return;
    scheduled.clear();
    Save();
}

std::optional<std::string> DesktopNotifications::OpenedIntentData() const {
    return context.conditions.openedNotification;
}

void DesktopNotifications::ClearOpenedIntent() { context.conditions.openedNotification.reset(); }

std::string DesktopNotifications::Path() const { return context.dataFolder + "/notifications.json"; }

void DesktopNotifications::Load() {
    const std::optional<std::string> text = DataFiles::Read(Path());
    if (!text) return;
    // Syntax errors, missing members and wrong types all throw a json::exception, so one handler
    // covers them.
    try {
        const auto json = nlohmann::json::parse(*text, IsNotFloat);
        lastId = json.at("lastId");
        json.at("channels").get_to(channelIds);
        for (const nlohmann::json& entry : json.at("scheduled")) scheduled.push_back(FromJson(entry));
    } catch (const nlohmann::json::exception&) {
        if (const std::optional<std::string> aside = DataFiles::SetAside(Path())) {
            Log::Warning("{} is damaged; it is kept as {}, and the schedule starts afresh", Path(), *aside);
        } else {
            Log::Warning("{} is damaged; the schedule starts afresh", Path());
        }
        // The failure may have come halfway, with some channels or entries already added. lastId
        // is not reset: if it was read, the new ids go on after the old ones.
        channelIds.clear();
        scheduled.clear();
    }
}

void DesktopNotifications::Save() {
    Json json = {{"lastId", lastId}, {"channels", channelIds}, {"scheduled", Json::array()}};
    for (const ScheduledNotification& entry : scheduled) json["scheduled"].push_back(ToJson(entry));
    const std::error_code error =
        DataFiles::Replace(Path(), ToText(json, 2) + '\n', DataFiles::Durability::SurvivesKill);
    warnings.Note(error, "save", Path());
}
