// The device: how it behaves, what is stored on it, and what the game has had it do.

#include <nlohmann/json.hpp>

#include "platform/desktop/DesktopDevice.h"
#include "playtest/Playtest.h"

using Action = Vocabulary::Action;
using Needs = Vocabulary::Needs;

namespace {

// As the game stores them: a flag is 0 or 1, and a record is its JSON text.
SettingsStore::Value ToStoredValue(const Json& value) {
    // Whole numbers become doubles too, so 3 is stored as 3.0. A string is stored without its
    // quotes and stays text, even if it reads "5", while an array or an object goes in as JSON
    // text.
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>() ? 1.0 : 0.0;
    return value.is_string() ? value.get<std::string>() : ToText(value);
}

Action ReadStore(Arguments& arguments) {
    const std::string key = arguments.Word("a key");
    return [key, value = arguments.RestAsJson()](Playtest& playtest) {
        SettingsStore& store = playtest.Game().Store();
        // A null stands for no value and removes the key, so it never gets as far as ToStoredValue
        // from here.
        value.is_null() ? store.DeleteKey(key) : store.Set(key, ToStoredValue(value));
        // Saving after each change makes a failure show at the very command that caused it.
        if (!store.Save()) throw Failure("the settings cannot be saved");
    };
}

// Makes an action that assigns one field of the conditions. The value is fixed when the script is
// read and copied into the action, but the game sees it only when the action runs. Value has its
// own type, so it need only be assignable to the field.
template <class Field, class Value>
Action Setting(Field DeviceConditions::*field, Value value) {
    return [=](Playtest& playtest) { playtest.Game().conditions.*field = value; };
}

// An answer given by the script replaces one that the player gave; `ask` asks only a player who has given none.
Action ReadConsent(Arguments& arguments) {
    using enum DeviceConditions::Consent;
    const auto consent = arguments.Choice<DeviceConditions::Consent>(
        {{"ask", Ask}, {"granted", Granted}, {"denied", Denied}, {"error", Error}});
    return [consent](Playtest& playtest) {
        playtest.Game().conditions.consent = consent;
        // The stored answer is dropped only for granted and denied, so that it cannot outweigh the
        // script's. Both `ask` and `error` leave it in place.
        if (consent == Granted || consent == Denied) playtest.Game().Device().Consent().ForgetAnswer();
    };
}

Action ReadCamera(Arguments& arguments) {
    using enum DeviceConditions::Permission;
    const auto camera =
        arguments.Choice<DeviceConditions::Permission>({{"ask", Ask}, {"granted", Granted}, {"denied", Denied}});
    return [camera](Playtest& playtest) {
        playtest.Game().conditions.camera = camera;
        // The same rule as for consent. Every choice but `ask` is an answer here, so one
        // comparison is enough.
        if (camera != Ask) playtest.Game().Device().Permissions().ForgetAnswer();
    };
}

Action ReadAds(Arguments& arguments) {
    using Ads = DeviceConditions::Ads;
    return Setting(&DeviceConditions::ads,
                   arguments.Choice<Ads>({{"ready", Ads::Ready}, {"none", Ads::None}, {"fail", Ads::Fail}}));
}

Action ReadDevice(Arguments& arguments) {
    // Accept consumes the next word only if it is the one named, so a test that fails leaves the
    // word for the tests below. Each branch then reads its own value.
    if (arguments.Accept("consent")) return ReadConsent(arguments);
    if (arguments.Accept("camera")) return ReadCamera(arguments);
    if (arguments.Accept("ads")) return ReadAds(arguments);
    if (arguments.Accept("network")) return Setting(&DeviceConditions::network, arguments.OnOrOff());
    if (arguments.Accept("vibrator")) return Setting(&DeviceConditions::vibrator, arguments.OnOrOff());
    if (arguments.Accept("locale")) return Setting(&DeviceConditions::locale, arguments.Word("a locale"));
    if (arguments.Accept("notification")) {
        return Setting(&DeviceConditions::openedNotification, arguments.Word("a notification's id"));
    }
    if (arguments.Accept("ar")) {
        return Setting(&DeviceConditions::arSupported,
                       arguments.Choice<bool>({{"supported", true}, {"unsupported", false}}));
    }
    if (arguments.Accept("focus")) {
        // Focus is not a field of the conditions but is passed on to the playtest, so Setting
        // cannot be used for it.
        return [focused = arguments.OnOrOff()](Playtest& playtest) { playtest.SetFocus(focused); };
    }
    // No test above took the word, so it is still unread and can be named in the message.
    Arguments::Reject("a part of the device", arguments.Word("a part of the device"));
}

// The vibrator is told only patterns. The game's own are known by the strengths of their pulses.
std::string NameOf(const VibrationEffect& effect) {
    static const std::map<std::vector<int>, std::string> Names = {
        {{150}, "Light"},        {{200}, "Medium"},       {{255}, "Heavy"},
        {{255, 100}, "Success"}, {{100, 255}, "Warning"}, {{255, 200, 150, 100}, "Error"},
    };
    std::vector<int> pulses;
    for (const VibrationSegment& segment : effect.segments) {
        // Segments of amplitude 0 are the pauses between pulses and are left out. The order of the
        // rest matters: 255, 100 is Success and 100, 255 is Warning.
        if (segment.amplitude != 0) pulses.push_back(segment.amplitude);
    }
    const auto name = Names.find(pulses);
    // A pattern that is not in the table is shown as the list of its strengths, so it still
    // appears in the output and can be compared.
    return name == Names.end() ? ToText(pulses) : name->second;
}

template <class Item, class Describe>
Json ListOf(const std::vector<Item>& items, Describe describe) {
    Json list = Json::array();
    // std::invoke lets `describe` be a function, a lambda or a pointer to a member, such as
    // &AnalyticsEvent::name below.
    for (const Item& item : items) list.push_back(std::invoke(describe, item));
    return list;
}

Json Describe(const ScheduledNotification& scheduled) {
    Json json = ToJson(scheduled);
    json.erase("fireTime");  // it goes by the wall clock, and a script's output must repeat
    return json;
}

}  // namespace

void AddDeviceWords(Vocabulary& words) {
    words.commands["store"] = {ReadStore, Needs::Nothing};
    words.commands["device"] = {ReadDevice, Needs::Nothing};

    // The readers capture nothing, so they convert to plain function pointers. The wrapper
    // captures only that pointer, by value, because it outlives this function, and hands the
    // reader the game instead of the playtest.
    const auto add = [&](const char* name, Json (*read)(HeadlessGame&)) {
        words.state[name] = {[read](Playtest& playtest) { return read(playtest.Game()); }, Needs::Nothing};
    };
    add("store", [](HeadlessGame& game) { return ToJson(game.Store().All()); });
    add("haptics", [](HeadlessGame& game) { return ListOf(game.record.vibrations, NameOf); });
    // Names alone let a script write `contains` with a plain string. The state added next gives
    // the same events in full, for checks on their other members.
    add("analytics", [](HeadlessGame& game) { return ListOf(game.record.analytics, &AnalyticsEvent::name); });
    add("analyticsEvents", [](HeadlessGame& game) {
        return ListOf(game.record.analytics, [](const AnalyticsEvent& event) { return ToJson(event); });
    });
    add("notifications",
        [](HeadlessGame& game) { return ListOf(game.Device().Notifications().Scheduled(), Describe); });
    add("addresses", [](HeadlessGame& game) { return Json(game.record.addresses); });
}
