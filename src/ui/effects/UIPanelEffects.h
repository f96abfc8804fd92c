#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "ui/effects/AuthoredAlphas.h"
#include "ui/effects/UIEffect.h"

// The effects that any panel can use. All but the fade also run while the game is paused.

// Fades graphics between nothing and one alpha.
class UIPanelEffectFadeInOut final : public UIPanelEffect {
public:
    void Declare(Fields& fields) override;
    void ResetEffect(bool resetInstantly) override { PlayDeactivatedEffect(resetInstantly); }
    void PlayActivatedEffect(bool playInstantly) override;
    void PlayDeactivatedEffect(bool playInstantly) override;

private:
    void KillEffects() override { fadeSequence.Kill(); }
    void Fade(float alpha, bool instantly, const Tween::Callback& onComplete);

    float transitionDuration = 0.5f;
    float activatedAlpha = 1;
    std::vector<Ref<Graphic>> graphicsToFade;
    Tween fadeSequence;
};

// Scales its object.
class UIPanelEffectScaleUpDown final : public UIPanelEffect {
public:
    void Declare(Fields& fields) override;
    void ResetEffect(bool resetInstantly) override;
    void PlayActivatedEffect(bool playInstantly) override;
    void PlayDeactivatedEffect(bool playInstantly) override;

private:
    void KillEffects() override { scaleTween.Kill(); }
    void Scale(Vec3 scale, bool instantly, const Tween::Callback& onComplete);

    Vec3 scaleUpScale{1};
    Vec3 scaleDownScale{0};
    float transitionDuration = 0.5f;
    Tween scaleTween;
};

// Slides its object between two anchored positions.
class UIPanelEffectSlideInOut final : public UIPanelEffect {
public:
    Event<> OnSlideInComplete, OnSlideOutComplete;

    void Declare(Fields& fields) override;
    void ResetEffect(bool resetInstantly) override;
    void PlayActivatedEffect(bool playInstantly) override;
    void PlayDeactivatedEffect(bool playInstantly) override;

    // The same moves for a widget's own use: they raise the two events above, which no panel counts.
    void SlideIn(bool playInstantly);
    void SlideOut(bool playInstantly);

private:
    void KillEffects() override { slideTween.Kill(); }
    void Slide(Vec2 position, Ease ease, bool instantly, const Tween::Callback& onComplete);

    Vec2 showPosition;
    Vec2 hidePosition;
    float transitionDuration = 0.5f;
    Ease showEase = Ease::Linear;
    Ease hideEase = Ease::Linear;
    Tween slideTween;
};

// A slide whose way in leads through a further position.
class UIPanelEffectLevelSelection final : public UIPanelEffect {
public:
    void Declare(Fields& fields) override;
    void ResetEffect(bool) override { PlayDeactivatedEffect(true); }
    void PlayActivatedEffect(bool playInstantly) override;
    void PlayDeactivatedEffect(bool playInstantly) override;

private:
    void KillEffects() override { slideSequence.Kill(); }

    Vec2 firtShowPosition;
    float firstShowTransitionDelay = 0.55f;  // the length of the first move
    Vec2 showPosition;
    float moveToShowPositionDuration = 0.5f;
    Ease showEase = Ease::Linear;
    Vec2 hidePosition;
    float hideTransitionDuration = 0.5f;
    Ease hideEase = Ease::Linear;
    Tween slideSequence;
};

// Fades images in and then scales objects up one after another; it leaves in the opposite order.
class UIPanelEffectSettings final : public UIPanelEffect {
public:
    Event<> OnFadeOutBegin;

    void Declare(Fields& fields) override;
    void Initialize() override;
    void ResetEffect(bool resetInstantly) override;
    void PlayActivatedEffect(bool playInstantly) override;
    void PlayDeactivatedEffect(bool playInstantly) override;
    void AnimateOutAndDisableBackgroundImmediately() { AnimateOut(false); }

private:
    void KillEffects() override { effectSequence.Kill(); }
    void SetLook(bool shown);
    void AnimateOut(bool fadeImages);

    float fadeInDuration = 0.2f;
    float fadeOutDuration = 0.2f;
    std::vector<Ref<Graphic>> imagesToFade;
    float scaleUpDuration = 0.1f;  // of each object
    float scaleDownDuration = 0.1f;
    std::vector<Ref<SceneObject>> transformsToScale;
    AuthoredAlphas imagesAlphaDictionary;
    Tween effectSequence;
};
