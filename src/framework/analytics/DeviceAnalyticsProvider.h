#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/analytics/IAnalyticsProvider.h"
#include "platform/AnalyticsService.h"

namespace ZQ::Analytics::Core {

// Sends events to the device's analytics service while the player's consent stands, and drops them while it does not.
// Until the service is ready it keeps the latest few. A development machine sends nothing.
class DeviceAnalyticsProvider final : public IAnalyticsProvider, public Tracked {
public:
    static constexpr size_t MaxPendingEvents = 15;

    void Initialize() override;
    void LogEvent(std::string_view eventName, const Parameters& parameters) override;

private:
    void ConsentController_PrivacyButtonRequired();
    void CheckDependencies();
    void FollowConsent();
    void Send(AnalyticsEvent event);

    bool initialized = false;
    bool dependenciesResolved = false;
    std::vector<AnalyticsEvent> pendingEvents;  // the oldest first
};

}  // namespace ZQ::Analytics::Core
