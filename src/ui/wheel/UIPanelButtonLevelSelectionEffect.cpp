/*
 * Each effect first kills the one before and puts the container back to its rest pose, then keeps
 * its own tween in effectSequence. One effect runs at a time, and a press during an unlock cuts
 * the unlock short. The owner chooses between punch and shake beforehand through the activated
 * flag.
 */
#include "ui/wheel/UIPanelButtonLevelSelectionEffect.h"

#include "engine/content/Fields.h"
#include "engine/ui/Graphic.h"
#include "ui/framework/UITween.h"

void UIPanelButtonLevelSelectionEffect::Declare(Fields& fields) {
    fields.Add("buttonContainer", buttonContainer);
    fields.Add("punchScale", punchScale);
    fields.Add("punchScaleDuration", punchScaleDuration);
    fields.Add("shake", shake);
    fields.Add("shakeDuration", shakeDuration);
    fields.Add("graphicsToFadeForUnlock", graphicsToFadeForUnlock);
    fields.Add("unlockDuration", unlockDuration);
}

void UIPanelButtonLevelSelectionEffect::PlayOnClickEffect() {
    canPlayActivatedEffect ? PlayActivatedEffect(false) : PlayDeactivatedEffect(false);
}

void UIPanelButtonLevelSelectionEffect::PlayActivatedEffect(bool playInstantly) {
    ResetEffect(false);
    effectSequence = Punch(playInstantly ? 0 : punchScaleDuration).Unscaled();
}

void UIPanelButtonLevelSelectionEffect::PlayDeactivatedEffect(bool playInstantly) {
    ResetEffect(false);
    effectSequence = Tween::ShakeRotation(this, buttonContainer, shake, playInstantly ? 0 : shakeDuration)
                         .Unscaled()
                         .OnComplete([this] { SendOnClickEffectCompletedEvent(); });
}

void UIPanelButtonLevelSelectionEffect::PlayUnlockEffect() {
    ResetEffect(false);
    // The fades all start at 0 and run together; the punch is appended and follows them. With the
    // default durations that is 1 + 0.5 = 1.5 seconds.
    effectSequence = Tween::Sequence(this).Unscaled().OnComplete([this] { OnUnlockComplete(); });
    for (Graphic* graphic : graphicsToFadeForUnlock) {
        // The graphic starts as transparent white, so whatever tint it had is replaced.
        graphic->SetColor(Color::White.WithAlpha(0));
        effectSequence.Insert(0, UITween::Fade(this, graphic, 1, unlockDuration));
    }
    effectSequence.Append(Punch(punchScaleDuration));
}

void UIPanelButtonLevelSelectionEffect::ResetEffect(bool) {
    // The tween is killed before the pose is reset, as it could otherwise write its own scale or
    // rotation over it.
    KillEffects();
    buttonContainer->SetLocalScale(1);
    buttonContainer->SetLocalRotation(Quat());
}

Tween UIPanelButtonLevelSelectionEffect::Punch(float seconds) {
    return Tween::PunchScale(this, buttonContainer, punchScale, seconds).OnComplete([this] {
        SendOnClickEffectCompletedEvent();
    });
}
