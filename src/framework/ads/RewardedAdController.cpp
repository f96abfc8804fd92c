/*
 * Runs a cycle of loading, holding and showing one advertisement, driven by the single timer
 * nextLoad. The service's answer to LoadAd arrives in OnLoadCompleted, which sets the timer to the
 * short retry or the long expiry, and both lead back to LoadAd. ShowAd stops the timer, and the
 * advertisement's closing or failure begins the next load.
 */
#include "framework/ads/RewardedAdController.h"

#include <utility>

#include "framework/ads/AdsController.h"
#include "framework/ads/AdsSettings.h"
#include "platform/AdsService.h"
#include "platform/Device.h"

namespace ZQ::Ads::Core {

void RewardedAdController::LoadAd() {
    nextLoad.Stop();
    ad = nullptr;
    Device::Current().Ads().LoadRewardedAd(
        AdsController::Instance()->AdUnitsManager()->GetRewardedAdUnitId(),
        [self = Ref(this)](std::shared_ptr<RewardedAd> loaded, const std::optional<ServiceError>& error) {
            // The answer may come after this controller is gone, hence the Ref. An error turns
            // into null, which OnLoadCompleted takes as a failed load.
            if (self) self->OnLoadCompleted(error ? nullptr : std::move(loaded));
        });
}

void RewardedAdController::OnLoadCompleted(std::shared_ptr<RewardedAd> loaded) {
    if (!loaded) return ScheduleLoad(LoadRetryDelay);

    ad = std::move(loaded);
    ScheduleLoad(ReloadExpiredAdDelay);
    AdLoaded();
}

void RewardedAdController::ShowAd() {
    if (!IsAdReadyToBeShown()) return AdNotReadyToBeShown();

    // It must not expire while it shows; either ending loads the next one.
    nextLoad.Stop();
    const std::shared_ptr<RewardedAd> showing = ad;  // a handler may replace it
    AdAboutToShow();

    const Ref self(this);
    const auto onReward = [self] {
        if (self) self->AdRewardReceived();
    };
    const auto onClosed = [self] {
        if (!self) return;
        self->AdClosed();
        self->LoadAd();
    };
    const auto onFailed = [self](const ServiceError& error) {
        if (!self) return;
        self->AdFailedToShow(error);
        self->LoadAd();
    };
    showing->Show({onReward, onClosed, onFailed});
}

// Holding an advertisement is not enough, as it must also still agree to be shown.
bool RewardedAdController::IsAdReadyToBeShown() const { return ad && ad->CanShow(); }

void RewardedAdController::ScheduleLoad(int seconds) {
    // Stopping the earlier timer first keeps at most one load scheduled.
    nextLoad.Stop();
    nextLoad = Routines::Start(this, LoadAfter(seconds));
}

Routine RewardedAdController::LoadAfter(int seconds) {
    co_await Wait::Seconds(static_cast<float>(seconds));
    LoadAd();
}

}  // namespace ZQ::Ads::Core
