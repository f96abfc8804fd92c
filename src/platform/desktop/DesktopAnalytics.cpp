/*
 * Appends permitted events to a log file as JSON lines, moving a full file aside first.
 */
#include "platform/desktop/DesktopAnalytics.h"

#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/ConsentService.h"
#include "platform/desktop/DataFiles.h"
#include "platform/desktop/DesktopContext.h"
#include "platform/desktop/DeviceJson.h"

void DesktopAnalytics::CheckDependencies(std::function<void(bool available)> onChecked) {
    context.Answer(std::move(onChecked), context.conditions.analyticsAvailable);
}

void DesktopAnalytics::LogEvent(const AnalyticsEvent& event) {
    // All three must agree: the game's switch, the consent it passed on, and the player's own
    // answer.
    if (!collecting || !consent.analyticsStorage || !playerConsent.CanRequestAds()) return;

    Json entry = ToJson(event);
    entry["time"] = std::time(nullptr);
    const std::string line = ToText(entry) + '\n';

    const std::string path = context.dataFolder + "/analytics.jsonl";
    std::error_code error;
    if (const std::uintmax_t size = std::filesystem::file_size(path, error);
        !error && size + line.size() > LargestFile) {
        std::filesystem::rename(path, context.dataFolder + "/analytics.old.jsonl", error);
        if (error) {
            warnings.Note(error, "set aside", path);
            // The event is dropped, so that the file cannot outgrow its limit.
            return;
        }
    }

    error = DataFiles::Append(path, line);
    warnings.Note(error, "write", path);
    // The record holds only events that reached the file.
    if (!error && context.record) context.record->analytics.push_back(event);
}
