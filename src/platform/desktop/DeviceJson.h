#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/SettingsStore.h"

struct AnalyticsEvent;
struct ScheduledNotification;

// The JSON forms of the desktop device's records, as its files and the playtest tool show them.

using Json = nlohmann::ordered_json;

Json ToJson(const SettingsStore::Values& values);
Json ToJson(const AnalyticsEvent& event);
Json ToJson(const ScheduledNotification& scheduled);

// One line unless `indent` is given. Bytes that are not UTF-8 become the replacement character.
std::string ToText(const Json& json, int indent = -1);
