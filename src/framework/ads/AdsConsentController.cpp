/*
 * Obtains the player's consent through the platform's service and stops game time while the
 * consent form is up. GatherConsent first updates the consent information, and its callback then
 * either finishes or shows the form. Callbacks may arrive after the component is gone, so they
 * hold a Ref and test it before use.
 */
#include "framework/ads/AdsConsentController.h"

#include <utility>

#include "engine/core/Time.h"
#include "platform/Device.h"

namespace ZQ::Ads {

namespace {

ConsentService& Consent() { return Device::Current().Consent(); }

}  // namespace

bool AdsConsentController::CanRequestAds() { return Consent().CanRequestAds(); }

bool AdsConsentController::IsPrivacyButtonRequired() { return Consent().IsPrivacyOptionsRequired(); }

void AdsConsentController::GatherConsent(const Completion& onComplete) {
    Consent().UpdateInformation(/*underAgeOfConsent=*/false, [self = Ref(this), onComplete](const auto& updateError) {
        if (self) self->ConsentInfoUpdateCallback(updateError, onComplete);
    });
}

void AdsConsentController::ShowPrivacyOptionsForm(Completion onComplete) {
    Consent().ShowPrivacyOptionsForm(ConsentFormCallback(std::move(onComplete)));
}

void AdsConsentController::ResetConsentInformation() {
    Consent().Reset();
    UpdatePrivacyPolicyButton();
}

void AdsConsentController::ConsentInfoUpdateCallback(const std::optional<ServiceError>& updateError,
                                                     const Completion& onComplete) {
    UpdatePrivacyPolicyButton();
    if (updateError || CanRequestAds()) {
        if (onComplete) onComplete(updateError);
        return;
    }
    Consent().ShowFormIfRequired(ConsentFormCallback(onComplete));
    // The form's callback lifts this pause and comes on a later frame, so pausing after the
    // request is in time.
    TogglePause(true);
}

AdsConsentController::Completion AdsConsentController::ConsentFormCallback(Completion onComplete) {
    return [self = Ref(this), onComplete = std::move(onComplete)](const std::optional<ServiceError>& showError) {
        if (self) {
            self->TogglePause(false);
            self->UpdatePrivacyPolicyButton();
        } else {
            // The saved scale went with the component, and without this line game time could stay
            // at 0.
            Time::SetScale(1);
        }
        if (onComplete) onComplete(showError);
    };
}

void AdsConsentController::TogglePause(bool isPaused) {
    if (isPaused) {
        // A second pause before the first ends would read 0 here, so the first saved scale is
        // kept.
        if (!timeScaleBeforeForm) timeScaleBeforeForm = Time::Scale();
        Time::SetScale(0);
    } else {
        // Taken out and cleared for the next form. A saved 0 leaves a paused battle paused; no
        // saved value, as after the privacy options, gives 1.
        const std::optional<float> before = std::exchange(timeScaleBeforeForm, std::nullopt);
        // A pause that was tweened away meanwhile keeps the time that it gave.
        if (Time::Scale() == 0) Time::SetScale(before.value_or(1));
    }
}

}  // namespace ZQ::Ads
