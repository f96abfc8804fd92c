/*
 * Runs advertising through a single object that is created from a template on first use and kept
 * across scene loads. Initialize configures the service, starts it at once if consent is already
 * held, and then gathers consent, which may ask for the same start again. The outcome of a start
 * is raised through Initialized. Events of the rewarded ad are passed on from here, with the
 * game's audio paused while an ad shows.
 */
#include "framework/ads/AdsController.h"

#include "engine/audio/Audio.h"
#include "engine/content/Fields.h"
#include "engine/content/NamesInCode.h"
#include "engine/scene/Scenes.h"
#include "framework/ads/AdsSettings.h"
#include "platform/AdsService.h"
#include "platform/Device.h"

namespace ZQ::Ads {

namespace {

const TemplateName<AdsController> ControllerTemplate{"templates/AdsController.yaml"};

}  // namespace

AdsController* AdsController::Instance() {
    if (!instance) {
        instance = ControllerTemplate.Load().Instantiate();
        Scenes::KeepAcrossLoads(instance->Object());
    }
    return instance;
}

void AdsController::SetApplicationVolume(float volume) { Device::Current().Ads().SetVolume(Math::Clamp01(volume)); }

void AdsController::Declare(Fields& fields) {
    fields.Add("consentController", consentController);
    fields.Add("adUnitsManager", adUnitsManager);
    fields.Add("adConfigManager", adConfigManager);
}

void AdsController::OnCreated() {
    rewardedAdController.AdLoaded.Add(this, [this] { AdLoaded(); });
    rewardedAdController.AdNotReadyToBeShown.Add(this, [this] { AdNotReadyToBeShown(); });
    rewardedAdController.AdRewardReceived.Add(this, [this] { AdRewardReceived(); });
    // Sound stops before listeners hear of the ad. Both ways out, failure and closing, have to
    // resume it, or the game would stay silent.
    rewardedAdController.AdAboutToShow.Add(this, [this] {
        Audio::SetPaused(true);
        AdAboutToShow();
    });
    rewardedAdController.AdFailedToShow.Add(this, [this](const ServiceError& error) {
        Audio::SetPaused(false);
        AdFailedToShow(error);
    });
    rewardedAdController.AdClosed.Add(this, [this] {
        Audio::SetPaused(false);
        AdClosed();
    });
}

void AdsController::Initialize() {
    Device::Current().Ads().Configure({.pauseInBackground = true, .childDirected = false, .underAgeOfConsent = false});
    // Consent from an earlier run need not wait for its update.
    if (AdsConsentController::CanRequestAds()) InitializeMobileAds();
    InitializeAdsConsent();
}

void AdsController::InitializeAdsConsent() {
    consentController->GatherConsent([self = Ref(this)](const std::optional<ServiceError>& error) {
        if (!self) return;
        if (error) {
            self->Initialized(false);
        } else if (AdsConsentController::CanRequestAds()) {
            self->InitializeMobileAds();
        }
    });
}

void AdsController::InitializeMobileAds() {
    // Stored consent and freshly gathered consent can both lead here; the flags let one start
    // through. After a failed start both are false, so a later call can try again.
    if (isInitialized || isStartPending) return;

    isStartPending = true;
    Device::Current().Ads().Start([self = Ref(this)](bool started) {
        if (self) self->OnMobileAdsInitialized(started);
    });
}

void AdsController::OnMobileAdsInitialized(bool started) {
    isStartPending = false;
    isInitialized = started;
    Initialized(started);
}

}  // namespace ZQ::Ads
