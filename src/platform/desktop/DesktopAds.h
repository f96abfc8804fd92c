#pragma once

#include "platform/AdsService.h"

struct DesktopContext;

// Serves a silent placeholder with a countdown. Closing it early gives no reward.
class DesktopAds final : public AdsService {
public:
    explicit DesktopAds(DesktopContext& context) : context(context) {}

    void Configure(const AdsConfiguration& wanted) override { configuration = wanted; }
    void Start(std::function<void(bool started)> onComplete) override;
    void SetVolume(float wanted) override { volume = wanted; }
    void LoadRewardedAd(std::string_view unitId, LoadCompletion onComplete) override;

    const AdsConfiguration& Configuration() const { return configuration; }
    float Volume() const { return volume; }

private:
    DesktopContext& context;
    AdsConfiguration configuration;
    float volume = 1;
};
