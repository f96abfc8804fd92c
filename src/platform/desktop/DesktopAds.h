#pragma once

#include "platform/AdsService.h"

struct DesktopContext;

// Serves a silent placeholder with a countdown. Closing it early gives no reward.
class DesktopAds final : public AdsService {
public:
    explicit DesktopAds(DesktopContext& context) : context(context) {}

    // The placeholder needs no configuration.
    void Configure(const AdsConfiguration&) override {}
    void Start(std::function<void(bool started)> onComplete) override;
    void SetVolume(float wanted) override { volume = wanted; }
    void LoadRewardedAd(std::string_view unitId, LoadCompletion onComplete) override;

    float Volume() const { return volume; }

private:
    DesktopContext& context;
    float volume = 1;
};
