/*
 * The ads controller's Initialized event drives the start-up: success goes on to analytics, sound
 * and the first ad, and failure starts a routine that waits and initializes again, which leads
 * back to the same handler.
 */
#include "framework/adapters/FrameworkInitializer.h"

#include <algorithm>

#include "foundation/data/RuntimeDataManager.h"
#include "framework/ads/AdsController.h"
#include "framework/analytics/ZQAnalytics.h"
#include "platform/Device.h"

using ZQ::Ads::AdsController;

namespace {

constexpr int BaseRetryDelayMilliseconds = 6000;  // also the time between two looks at the network
constexpr int MaxRetryDelayMilliseconds = 120000;
constexpr int MaxRetryAttemptExponent = 5;

PerRun<int> retryAttempt;  // retries since the last success

Wait WaitMilliseconds(int milliseconds) { return Wait::RealSeconds(static_cast<float>(milliseconds) / 1000); }

}  // namespace

void FrameworkInitializer::InitializeModules() {
    // Added before Initialize, so that a result reported during the call is not missed.
    AdsController::Instance()->Initialized.Add(AdsController_Initialized);
    AdsController::Instance()->Initialize();
}

void FrameworkInitializer::AdsController_Initialized(bool isInitialized) {
    if (!isInitialized) {
        Routines::Start(AdsController::Instance(), RetryInitializeAdsController());
        return;
    }

    *retryAttempt = 0;
    ZQ::Analytics::ZQAnalytics::Initialize();
    RuntimeDataManager::OnSFXMuteToggled.Add(RuntimeDataManager_OnSFXMuteToggled);
    // The event tells only of later toggles, so the present state is applied by hand.
    RuntimeDataManager_OnSFXMuteToggled(RuntimeDataManager::SFXMuted());
    AdsController::Instance()->LoadRewardedAd();
}

Routine FrameworkInitializer::RetryInitializeAdsController() {
    // The delays run 6, 12, 24, 48 and 96 seconds, then stay at 120, as 6000 << 5 = 192000 is over
    // the maximum. The capped exponent keeps the shift from overflowing.
    const int exponent = std::min((*retryAttempt)++, MaxRetryAttemptExponent);
    co_await WaitMilliseconds(std::min(BaseRetryDelayMilliseconds << exponent, MaxRetryDelayMilliseconds));
    while (!Device::Current().IsNetworkReachable()) co_await WaitMilliseconds(BaseRetryDelayMilliseconds);
    AdsController::Instance()->Initialize();
}

void FrameworkInitializer::RuntimeDataManager_OnSFXMuteToggled(bool isMuted) {
    if (AdsController::Instance()->IsInitialized()) AdsController::SetApplicationVolume(isMuted ? 0.0f : 1.0f);
}
