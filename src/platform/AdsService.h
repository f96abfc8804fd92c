#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/ServiceError.h"

// A loaded advertisement, good for one showing. Letting go of it discards it, and is safe in its own callbacks and
// while it shows: a showing runs to its end.
class RewardedAd {
public:
    // A showing ends in exactly one of `onClosed` and `onFailed`. A reward is reported before the close.
    struct Listener {
        std::function<void()> onReward;
        std::function<void()> onClosed;
        std::function<void(const ServiceError&)> onFailed;
    };

    virtual ~RewardedAd() = default;

    virtual bool CanShow() const = 0;
    // Covers the screen, takes all input and runs in unscaled time.
    virtual void Show(Listener listener) = 0;
};

struct AdsConfiguration {
    bool pauseInBackground = false;
    std::optional<bool> childDirected;
    std::optional<bool> underAgeOfConsent;
};

class AdsService {
public:
    // Gets an advertisement or an error.
    using LoadCompletion =
        std::function<void(std::shared_ptr<RewardedAd> ad, const std::optional<ServiceError>& error)>;

    virtual ~AdsService() = default;

    virtual void Configure(const AdsConfiguration& configuration) = 0;
    virtual void Start(std::function<void(bool started)> onComplete) = 0;
    // From 0 to 1.
    virtual void SetVolume(float volume) = 0;
    virtual void LoadRewardedAd(std::string_view unitId, LoadCompletion onComplete) = 0;
};
