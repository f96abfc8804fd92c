/*
 * Brings in the title screen as one sequence, in which the logo fades in while the play button
 * grows, and then keeps the button pulsing in a second tween. The animated and the instant
 * entrance both end in ShowPlayButton, which enables the button and reports the activation.
 * AnimateOut replaces whatever is running with a fade of logo and text, and raises its own event.
 */
#include "ui/effects/UIPanelTitleScreenEffect.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UITween.h"

void UIPanelTitleScreenEffect::Declare(Fields& fields) {
    UIPanelEffect::Declare(fields);
    fields.Add("playButton", playButton);
    fields.Add("logoImage", logoImage);
    fields.Add("textToFade", textToFade);
    fields.Add("fadeInLogoDuration", fadeInLogoDuration);
    fields.Add("buttonScaleUpDelay", buttonScaleUpDelay);
    fields.Add("buttonScaleUpDuration", buttonScaleUpDuration);
    fields.Add("buttonDownScaleFactor", buttonDownScaleFactor);
    fields.Add("buttonScalingLoopSpeed", buttonScalingLoopSpeed);
    fields.Add("uiFadeOutDuration", uiFadeOutDuration);
    fields.Add("animateOutEventDelay", animateOutEventDelay);
}

void UIPanelTitleScreenEffect::PlayActivatedEffect(bool playInstantly) {
    SetLook(playInstantly);
    if (playInstantly) {
        ShowPlayButton();
        return;
    }
    // By default the button starts to grow at 0.85 s and is ready at 0.85 + 0.6 = 1.45 s, while
    // the logo goes on fading until 4.5 s.
    introSequence =
        Tween::Sequence(this)
            .Append(UITween::Fade(this, logoImage, 1, fadeInLogoDuration))
            .Insert(buttonScaleUpDelay, Tween::Scale(this, playButton->Object(), Vec3(1), buttonScaleUpDuration))
            .CallAt(buttonScaleUpDelay + buttonScaleUpDuration, [this] { ShowPlayButton(); });
}

void UIPanelTitleScreenEffect::PlayDeactivatedEffect(bool) {
    playButton->Object()->SetLocalScale(0);
    logoImage->SetAlpha(0);
    SendOnDeactivateEffectCompleteEvent();
}

void UIPanelTitleScreenEffect::AnimateOut() {
    KillEffects();
    // By default the event comes 0.15 s into fades of 0.5 s, so its handlers run while logo and
    // text are still partly visible.
    introSequence = Tween::Sequence(this)
                        .Append(UITween::Fade(this, logoImage, 0, uiFadeOutDuration))
                        .Join(UITween::Fade(this, textToFade, 0, uiFadeOutDuration))
                        .CallAt(animateOutEventDelay, [this] { OnAnimatedOut(); });
}

void UIPanelTitleScreenEffect::KillEffects() {
    introSequence.Kill();
    activeButtonTween.Kill();
}

void UIPanelTitleScreenEffect::SetLook(bool shown) {
    KillEffects();
    playButton->Object()->SetLocalScale(shown ? 1 : 0);
    logoImage->SetAlpha(shown ? 1 : 0);
}

void UIPanelTitleScreenEffect::ShowPlayButton() {
    playButton->SetInteractable(true);
    OnPlayButtonShown();
    // Started ahead of the report, so that a handler that calls AnimateOut stops the pulse too.
    activeButtonTween = Tween::Scale(this, playButton->Object(), Vec3(buttonDownScaleFactor), buttonScalingLoopSpeed)
                            .Eased(Ease::InOutSine)
                            .Yoyo();
    SendOnActivateEffectCompleteEvent();
}
