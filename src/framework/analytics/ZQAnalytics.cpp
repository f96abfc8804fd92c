/*
 * Passes each event to the registered providers, after writing it to the debug log if that is
 * enabled. The list of providers also serves as the initialized state: it is empty until
 * Initialize registers the device's provider, and an event logged before then reaches nobody.
 */
#include "framework/analytics/ZQAnalytics.h"

#include <utility>
#include <vector>

#include "framework/analytics/DeviceAnalyticsProvider.h"
#include "framework/base/ZQDebugLog.h"

namespace ZQ::Analytics {

namespace {

PerRun<std::vector<std::unique_ptr<Core::IAnalyticsProvider>>> providers;

struct ValueText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

void ZQAnalytics::Initialize() {
    if (IsInitialized()) return;
    RegisterProvider(std::make_unique<Core::DeviceAnalyticsProvider>());
    // Raised after the registration, so a subscriber can already log events from its handler.
    OnInitialized();
}

bool ZQAnalytics::IsInitialized() { return !providers->empty(); }

void ZQAnalytics::LogEvent(std::string_view eventName, const Parameters& parameters) {
    if (Base::ZQDebugLog::IsEnabled()) {
        Base::ZQDebugLog::Log(
            LogTag, std::string(eventName) + Core::Utils::ZQAnalyticsRuntimeUtils::DictionaryToString(parameters));
    }
    for (const auto& provider : *providers) provider->LogEvent(eventName, parameters);
}

void ZQAnalytics::RegisterProvider(std::unique_ptr<Core::IAnalyticsProvider> provider) {
    // A provider is initialized before it joins the list, so LogEvent never reaches one that is
    // not.
    provider->Initialize();
    providers->push_back(std::move(provider));
}

std::string Core::Utils::ZQAnalyticsRuntimeUtils::DictionaryToString(const Parameters& source) {
    std::string text;
    // Index 3 and GameMode Campaign give " - Index = 3  - GameMode = Campaign ", with two spaces
    // where the entries meet.
    for (const auto& [name, value] : source) text += fmt::format(" - {} = {} ", name, std::visit(ValueText(), value));
    return text;
}

}  // namespace ZQ::Analytics
