#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Image;

namespace ZQ::Starter {

// The studio's mark, shown over everything when the game starts. After the intro it stays until its owner fades it
// out, and the outro ends in exactly one of its two events. It runs in scaled time, so it waits for the consent form.
class ZQStarterAnimation final : public Component {
public:
    Event<> OnIntroSequenceComplete;
    Event<> OnOutroSequenceComplete;
    Event<> OnOutroSequenceSkipped;

    void Declare(Fields& fields) override;

    void PlayStarterAnimation();
    void FadeOutStarter(bool enableSkipping);
    // Stops the latest sequence where it is, without its event.
    void Dispose() { starterAnimationSequence.Kill(); }

private:
    void EnableSkipping();
    void EndOutro(const Event<>& outcome);

    Ref<Image> backgroundImage;  // its object has the button that skips
    Ref<Image> logoImage;
    Ref<Image> whiteOverlayImage;
    float whiteOverlayFadeOutDuration = 0.25f;
    float logoScaleUpDelay = 0.2f;
    float logoScaleUpDuration = 2.5f;
    Ease whiteOverlayFadeEase = Ease::InOutSine;
    Ease logoScaleUpEase = Ease::InOutSine;
    float logoStayDuration = 1.2f;
    float logoFadeOutDuration = 1.5f;
    float starterFadeOutDuration = 1.5f;
    Ease starterFadeOutDurationEase = Ease::InQuint;
    float enableSkippingDelay = 0.5f;

    Tween starterAnimationSequence;
};

}  // namespace ZQ::Starter
