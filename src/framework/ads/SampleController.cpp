/*
 * Connects the sample's buttons to the ads controller. Start subscribes to the controller's
 * events, calls Initialize and then gives the buttons their first state. From there a successful
 * start loads an advertisement, pressing the show button disables it, and AdLoaded or
 * AdNotReadyToBeShown enables it again.
 */
#include "framework/ads/SampleController.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "framework/ads/AdsController.h"

namespace ZQ::Ads::Sample {

void SampleController::Declare(Fields& fields) {
    fields.Add("adsController", adsController);
    fields.Add("showRewardedAdButton", showRewardedAdButton);
    fields.Add("showPrivacyButton", showPrivacyButton);
    fields.Add("resetConsentButton", resetConsentButton);
}

void SampleController::Start() {
    showRewardedAdButton->OnClick.Add(this, &SampleController::ShowRewardedAd);
    showPrivacyButton->OnClick.Add(this, &SampleController::ShowPrivacy);

    adsController->ConsentController()->PrivacyButtonRequired.Add(this, &SampleController::TogglePrivacyButton);
    // Loading waits for a successful start. After false nothing is requested, and the show button
    // keeps its state.
    adsController->Initialized.Add(this, [this](bool isInitialized) {
        if (!isInitialized) return;
        AdsController::SetApplicationVolume(1);
        adsController->LoadRewardedAd();
    });
    const auto allowShowing = [this] { ToggleShowRewardedAdButton(true); };
    adsController->AdLoaded.Add(this, allowShowing);
    adsController->AdNotReadyToBeShown.Add(this, allowShowing);
    // The handlers are added before this call, so that an event raised during it is not missed.
    adsController->Initialize();

    // Events report only changes, so the first state is read from what holds now.
    ToggleShowRewardedAdButton(adsController->IsAdReadyToBeShown());
    TogglePrivacyButton(AdsConsentController::IsPrivacyButtonRequired());
    ToggleResetConsentButton(false);
}

void SampleController::ShowRewardedAd() {
    // Disabled before the request, because a refusal may raise AdNotReadyToBeShown within the call
    // and enable the button again. In the other order it would stay disabled.
    ToggleShowRewardedAdButton(false);
    adsController->ShowRewardedAd();
}

void SampleController::ShowPrivacy() {
    adsController->ConsentController()->ShowPrivacyOptionsForm([](const std::optional<ServiceError>& error) {
        if (error) Log::Error("{}", error->message);
    });
}

void SampleController::ToggleShowRewardedAdButton(bool isInteractable) {
    showRewardedAdButton->SetInteractable(isInteractable);
}

void SampleController::TogglePrivacyButton(bool isPrivacyButtonRequired) {
    showPrivacyButton->Object()->SetActive(isPrivacyButtonRequired);
}

void SampleController::ToggleResetConsentButton(bool isEnabled) { resetConsentButton->Object()->SetActive(isEnabled); }

}  // namespace ZQ::Ads::Sample
