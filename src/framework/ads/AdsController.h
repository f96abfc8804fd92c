#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/ads/AdsConsentController.h"
#include "framework/ads/RewardedAdController.h"
#include "platform/ServiceError.h"

namespace ZQ::Ads {

namespace Core {
class AdConfigManager;
class AdUnitsManager;
}  // namespace Core

// The game's way to rewarded advertisements. It starts the device's ads service once the player has consented, and
// keeps all sound paused while an advertisement shows. It lasts for the run.
class AdsController final : public Component {
public:
    // False when consent could not be gathered or the service did not start. Not raised when the player declines.
    Event<bool> Initialized;
    Event<> AdLoaded;
    Event<> AdAboutToShow;
    Event<> AdNotReadyToBeShown;
    Event<> AdRewardReceived;  // before AdClosed
    Event<const ServiceError&> AdFailedToShow;
    Event<> AdClosed;

    static AdsController* Instance();
    static void SetApplicationVolume(float volume);

    void Declare(Fields& fields) override;

    // May be called again after a failure; a loaded advertisement is kept.
    void Initialize();
    bool IsInitialized() const { return isInitialized; }

    void LoadRewardedAd() { rewardedAdController.LoadAd(); }
    void ShowRewardedAd() { rewardedAdController.ShowAd(); }
    bool IsAdReadyToBeShown() const { return rewardedAdController.IsAdReadyToBeShown(); }

    AdsConsentController* ConsentController() const { return consentController; }
    const Core::AdUnitsManager* AdUnitsManager() const { return adUnitsManager.get(); }
    const Core::AdConfigManager* AdConfigManager() const { return adConfigManager.get(); }

private:
    void OnCreated() override;

    void InitializeAdsConsent();
    void InitializeMobileAds();
    void OnMobileAdsInitialized(bool started);

    static inline Ref<AdsController> instance;

    Ref<AdsConsentController> consentController;
    std::shared_ptr<Core::AdUnitsManager> adUnitsManager;
    std::shared_ptr<Core::AdConfigManager> adConfigManager;

    Core::RewardedAdController rewardedAdController;
    bool isInitialized = false;
    bool isStartPending = false;
};

}  // namespace ZQ::Ads
