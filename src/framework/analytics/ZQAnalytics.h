#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "framework/analytics/IAnalyticsProvider.h"

namespace ZQ::Analytics {

// Hands analytics events to every provider. Those logged before Initialize are dropped.
//
//     ZQAnalytics::LogEvent("LevelStart", {{"Index", 3}, {"GameMode", "Campaign"}});
class ZQAnalytics {
public:
    static constexpr std::string_view LogTag = "ZQAnalytics";

    static inline StaticEvent<> OnInitialized;

    // Only the first call of a run does anything.
    static void Initialize();
    static bool IsInitialized();
    static void LogEvent(std::string_view eventName, const Parameters& parameters = {});

private:
    static void RegisterProvider(std::unique_ptr<Core::IAnalyticsProvider> provider);
};

namespace Core::Utils {

class ZQAnalyticsRuntimeUtils {
public:
    // " - name = value " for each parameter, for the debug log.
    static std::string DictionaryToString(const Parameters& source);
};

}  // namespace Core::Utils
}  // namespace ZQ::Analytics
