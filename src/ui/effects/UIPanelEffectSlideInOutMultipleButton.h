#pragma once

#include <vector>

#include "ui/effects/AuthoredAlphas.h"
#include "ui/effects/UIEffect.h"

class UIPanelButton;

// Brings a row of buttons in and out, and sends the one that is clicked to its parent's origin while the others leave.
// The entry is always animated, and a click cuts an entry or exit short, without its report.
class UIPanelEffectSlideInOutMultipleButton final : public UIPanelEffect {
public:
    struct ButtonEffectConfig {
        Ref<UIPanelButton> button;
        Vec2 showPosition;              // local
        Ref<SceneObject> hidePosition;  // a marker

        void Declare(Fields& fields);
    };

    Event<> OnButtonMovedToCenter;

    void Declare(Fields& fields) override;
    void Initialize() override;
    void ResetEffect(bool resetInstantly) override;
    void PlayActivatedEffect(bool playInstantly) override;
    void PlayDeactivatedEffect(bool playInstantly) override;

    void OnButtonClicked(UIPanelButton* button);
    // Runs beside whatever is playing, and reports nothing.
    void FadeOutBgAndGraphics(float duration);

private:
    void KillEffects() override;
    void StartSequence(Tween::Callback onComplete);
    Tween MoveOut(const ButtonEffectConfig& config);

    std::vector<ButtonEffectConfig> buttonEffectConfigs;
    std::vector<Ref<Graphic>> backgroundsToFade;
    bool enableBackgroundsInstantly = false;
    std::vector<Ref<Graphic>> graphicsToFade;
    float backgroundFadeDuration = 0.3f;
    float showDuration = 0.6f;
    float hideDuration = 0.25f;

    AuthoredAlphas backgroundAlphaDictionary;
    AuthoredAlphas graphicAlphaDictionary;
    Tween sequence;
    Tween fadeOut;
};
