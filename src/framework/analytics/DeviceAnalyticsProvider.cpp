/*
 * Lets an event through only when the player has consented and the service's dependencies are
 * resolved, both of which Send tests. Initialize and later consent notices lead to
 * CheckDependencies or FollowConsent. When the check succeeds, it applies the consent and then
 * sends the events that were waiting. Consent is asked for anew each time and not stored here.
 */
#include "framework/analytics/DeviceAnalyticsProvider.h"

#include <concepts>
#include <utility>

#include "framework/ads/AdsController.h"
#include "platform/Device.h"

namespace ZQ::Analytics::Core {

namespace {

AnalyticsService& Service() { return Device::Current().Analytics(); }

bool HasUserConsent() { return Ads::AdsConsentController::CanRequestAds(); }

// The service knows only texts, 64-bit integers and doubles; a flag becomes 1 or 0.
struct ToServiceValue {
    using Value = decltype(AnalyticsEvent::Parameter::value);

    // A parameter without a value is still passed on, as an empty text.
    Value operator()(std::monostate) const { return std::string(); }
    Value operator()(std::integral auto value) const { return static_cast<std::int64_t>(value); }
    Value operator()(std::floating_point auto value) const { return static_cast<double>(value); }
    Value operator()(const std::string& value) const { return value; }
};

}  // namespace

void DeviceAnalyticsProvider::Initialize() {
    initialized = true;
    // Consent may come only after this call, and the subscription then starts the check that is
    // skipped below.
    Ads::AdsController::Instance()->ConsentController()->PrivacyButtonRequired.Add(
        this, &DeviceAnalyticsProvider::ConsentController_PrivacyButtonRequired);
    if (HasUserConsent()) CheckDependencies();
}

void DeviceAnalyticsProvider::LogEvent(std::string_view eventName, const Parameters& parameters) {
    AnalyticsEvent event{.name = std::string(eventName)};
    for (const auto& [name, value] : parameters)
        event.parameters.push_back({name, std::visit(ToServiceValue(), value)});
    Send(std::move(event));
}

void DeviceAnalyticsProvider::ConsentController_PrivacyButtonRequired() {
    // On a first grant FollowConsent runs later, from the check's answer. A withdrawal, or a
    // notice after the check has succeeded, is applied at once.
    if (HasUserConsent() && !dependenciesResolved) {
        CheckDependencies();
    } else {
        FollowConsent();
    }
}

void DeviceAnalyticsProvider::CheckDependencies() {
    Service().CheckDependencies([self = Ref(this)](bool available) {
        // If the service is unavailable, events go on waiting until another consent notice repeats
        // the check.
        if (!self || !available) return;
        self->dependenciesResolved = true;
        // This comes before the sending: the service learns the consent first, and if it was
        // withdrawn during the check, the waiting events are cleared here.
        self->FollowConsent();
        for (AnalyticsEvent& event : std::exchange(self->pendingEvents, {})) self->Send(std::move(event));
    });
}

void DeviceAnalyticsProvider::FollowConsent() {
    const bool granted = HasUserConsent();
    if (!granted) pendingEvents.clear();
    if (dependenciesResolved) {
        Service().SetConsent(
            {.analyticsStorage = granted, .adStorage = granted, .adUserData = granted, .adPersonalization = granted});
    }
    Service().SetCollectionEnabled(granted);
}

void DeviceAnalyticsProvider::Send(AnalyticsEvent event) {
    if (!initialized || !HasUserConsent()) return;

    if (!dependenciesResolved) {
        // With 15 events waiting, the sixteenth pushes out the oldest.
        if (pendingEvents.size() >= MaxPendingEvents) pendingEvents.erase(pendingEvents.begin());
        pendingEvents.push_back(std::move(event));
    } else if (Device::Identity() != PlatformIdentity::Editor) {
        Service().LogEvent(event);
    }
}

}  // namespace ZQ::Analytics::Core
