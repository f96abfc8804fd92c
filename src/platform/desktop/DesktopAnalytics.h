#pragma once

#include <cstdint>

#include "platform/AnalyticsService.h"
#include "platform/desktop/DataFiles.h"

class ConsentService;
struct DesktopContext;

// Writes each event as a line of JSON to `analytics.jsonl` in the data folder. A full file becomes
// `analytics.old.jsonl`. Whatever the game has set, nothing is written while the player's consent does not stand.
class DesktopAnalytics final : public AnalyticsService {
public:
    static constexpr std::uintmax_t LargestFile = 512 << 10;  // bytes

    DesktopAnalytics(DesktopContext& context, const ConsentService& playerConsent)
        : context(context), playerConsent(playerConsent) {}

    void CheckDependencies(std::function<void(bool available)> onChecked) override;
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetConsent(const AnalyticsConsent& granted) override { consent = granted; }
    void LogEvent(const AnalyticsEvent& event) override;

private:
    DesktopContext& context;
    const ConsentService& playerConsent;
    AnalyticsConsent consent;
    bool collecting = false;
    DataFiles::WriteWarnings warnings;
};
