#pragma once

#include "engine/scene/Component.h"

class Button;

namespace ZQ::Ads {

class AdsController;

namespace Sample {

// Tries out the ads service from three buttons, without the rest of the game. See tests/content/scenes/AdsSample.yaml.
class SampleController final : public Component {
public:
    void Declare(Fields& fields) override;

    void ShowRewardedAd();
    void ShowPrivacy();

private:
    void Start() override;

    void ToggleShowRewardedAdButton(bool isInteractable);
    void TogglePrivacyButton(bool isPrivacyButtonRequired);
    void ToggleResetConsentButton(bool isEnabled);

    Ref<AdsController> adsController;
    Ref<Button> showRewardedAdButton;
    Ref<Button> showPrivacyButton;
    Ref<Button> resetConsentButton;
};

}  // namespace Sample
}  // namespace ZQ::Ads
