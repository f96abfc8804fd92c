/*
 * Turns settings, analytics events and scheduled notifications into JSON with members in the order
 * they are added, and JSON into text. The settings store and the notifications save their files
 * through it.
 */
#include "platform/desktop/DeviceJson.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/AnalyticsService.h"
#include "platform/desktop/DesktopNotifications.h"

namespace {

Json ValueToJson(const SettingsStore::Value& value) {
    constexpr double LargestExactInteger = 0x1p53;
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    const double number = std::get<double>(value);
    // Whole numbers are written without a fraction, so 3.0 becomes 3 while 2.5 stays. Up to 2^53 a
    // double holds every integer exactly; the limit also keeps infinity and other huge values away
    // from the cast.
    if (std::trunc(number) == number && std::abs(number) <= LargestExactInteger)
        return static_cast<std::int64_t>(number);
    return number;
}

}  // namespace

Json ToJson(const SettingsStore::Values& values) {
    // An empty store must give {} and not null, because the settings file is only accepted when it
    // holds an object.
    Json json = Json::object();
    for (const auto& [key, value] : values) json[key] = ValueToJson(value);
    return json;
}

Json ToJson(const AnalyticsEvent& event) {
    Json parameters = Json::object();
    for (const AnalyticsEvent::Parameter& parameter : event.parameters) {
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    }
    return {{"name", event.name}, {"parameters", std::move(parameters)}};
}

Json ToJson(const ScheduledNotification& scheduled) {
    const LocalNotification& notification = scheduled.notification;
    return {{"id", scheduled.id},
            {"channel", scheduled.channelId},
            {"intentData", notification.intentData},
            {"title", notification.title},
            {"text", notification.text},
            {"smallIcon", notification.smallIcon},
            {"largeIcon", notification.largeIcon},
            {"bigText", notification.bigText},
            {"number", notification.number},
            {"delaySeconds", notification.delaySeconds},
            {"fireTime", scheduled.fireTime}};
}

std::string ToText(const Json& json, int indent) {
    // The default handler would throw on bytes that are not UTF-8, and one bad string would then
    // stop a whole save.
    return json.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}
