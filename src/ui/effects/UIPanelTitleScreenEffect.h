#pragma once

#include "engine/tween/Tween.h"
#include "ui/effects/UIEffect.h"

class Button;
class Image;
class Text;

// Fades the logo in and brings up the play button, which then pulses. It reports as soon as the button is there.
class UIPanelTitleScreenEffect final : public UIPanelEffect {
public:
    Event<> OnAnimatedOut, OnPlayButtonShown;

    void Declare(Fields& fields) override;
    void ResetEffect(bool) override {}
    void PlayActivatedEffect(bool playInstantly) override;
    void PlayDeactivatedEffect(bool playInstantly) override;  // always instant
    void AnimateOut();

private:
    void KillEffects() override;
    void SetLook(bool shown);
    void ShowPlayButton();

    Ref<Button> playButton;
    Ref<Image> logoImage;
    Ref<Text> textToFade;
    float fadeInLogoDuration = 4.5f;
    float buttonScaleUpDelay = 0.85f;
    float buttonScaleUpDuration = 0.6f;
    float buttonDownScaleFactor = 0.8f;
    float buttonScalingLoopSpeed = 0.5f;  // seconds for each half of a pulse
    float uiFadeOutDuration = 0.5f;
    float animateOutEventDelay = 0.15f;

    Tween introSequence;
    Tween activeButtonTween;
};
