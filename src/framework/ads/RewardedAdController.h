#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "platform/ServiceError.h"

class RewardedAd;

namespace ZQ::Ads::Core {

// Keeps one rewarded advertisement ready: it repeats a failed load, and replaces one that was shown or has grown old.
class RewardedAdController final : public Tracked {
public:
    // In scaled seconds.
    static constexpr int LoadRetryDelay = 10;
    static constexpr int ReloadExpiredAdDelay = 3600;

    Event<> AdLoaded;
    Event<> AdAboutToShow;
    Event<> AdNotReadyToBeShown;
    Event<> AdRewardReceived;
    Event<const ServiceError&> AdFailedToShow;
    Event<> AdClosed;

    // Discards the advertisement that is held.
    void LoadAd();
    void ShowAd();
    bool IsAdReadyToBeShown() const;

private:
    void OnLoadCompleted(std::shared_ptr<RewardedAd> loaded);
    void ScheduleLoad(int seconds);
    Routine LoadAfter(int seconds);

    std::shared_ptr<RewardedAd> ad;
    RoutineHandle nextLoad;  // the retry of a failed load, or the expiry of the held advertisement
};

}  // namespace ZQ::Ads::Core
