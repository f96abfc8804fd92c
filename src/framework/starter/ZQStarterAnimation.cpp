/*
 * Plays the splash as two tween sequences kept in one member, so that killing it stops whichever
 * was started last. The intro uncovers and grows the logo, then raises its event and leaves
 * everything on screen. The outro ends through EndOutro, whether the fade completes or the player
 * clicks the background to skip it.
 */
#include "framework/starter/ZQStarterAnimation.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ZQ::Starter {

namespace {

Tween FadeOut(const Tracked* owner, Image* image, float seconds) {
    return Tween::Property(owner, image, &Graphic::Alpha, &Graphic::SetAlpha, 0, seconds);
}

}  // namespace

void ZQStarterAnimation::Declare(Fields& fields) {
    fields.Add("backgroundImage", backgroundImage);
    fields.Add("logoImage", logoImage);
    fields.Add("whiteOverlayImage", whiteOverlayImage);
    fields.Add("whiteOverlayFadeOutDuration", whiteOverlayFadeOutDuration);
    fields.Add("logoScaleUpDelay", logoScaleUpDelay);
    fields.Add("logoScaleUpDuration", logoScaleUpDuration);
    fields.Add("whiteOverlayFadeEase", whiteOverlayFadeEase);
    fields.Add("logoScaleUpEase", logoScaleUpEase);
    fields.Add("logoStayDuration", logoStayDuration);
    fields.Add("logoFadeOutDuration", logoFadeOutDuration);
    fields.Add("starterFadeOutDuration", starterFadeOutDuration);
    fields.Add("starterFadeOutDurationEase", starterFadeOutDurationEase);
    fields.Add("enableSkippingDelay", enableSkippingDelay);
    // EnableSkipping uses this button without testing for null.
    fields.Check(
        "backgroundImage", [this] { return backgroundImage->Object()->Get<Button>() != nullptr; }, "needs a Button");
}

void ZQStarterAnimation::PlayStarterAnimation() {
    Object()->SetActive(true);
    const Tween growth = Tween::Scale(this, logoImage->Object(), Vec3(1), logoScaleUpDuration);
    // With the default values the overlay fades in 0.25 seconds while the logo grows from 0.2 to
    // 2.7 seconds; the stay of 1.2 seconds follows.
    starterAnimationSequence =
        Tween::Sequence(this)
            .Append(FadeOut(this, whiteOverlayImage, whiteOverlayFadeOutDuration).Eased(whiteOverlayFadeEase))
            .Join(growth.Eased(logoScaleUpEase).Delayed(logoScaleUpDelay))
            .Wait(logoStayDuration)
            .OnComplete([this] { OnIntroSequenceComplete(); });
}

void ZQStarterAnimation::FadeOutStarter(bool enableSkipping) {
    starterAnimationSequence =
        Tween::Sequence(this)
            .Append(FadeOut(this, backgroundImage, starterFadeOutDuration).Eased(starterFadeOutDurationEase))
            .Join(FadeOut(this, logoImage, logoFadeOutDuration))
            .OnComplete([this] { EndOutro(OnOutroSequenceComplete); });
    // Comes after the assignment above, because it adds a timed call to the new sequence.
    if (enableSkipping) EnableSkipping();
}

void ZQStarterAnimation::EnableSkipping() {
    const Ref button(backgroundImage->Object()->Get<Button>());
    // The button ignores clicks until the timed call below enables it, by default half a second
    // into the fade, so a stray early tap does not skip.
    button->SetInteractable(false);
    // Drops handlers from an earlier outro; otherwise one click would raise the skipped event
    // several times.
    button->OnClick.Clear();
    button->OnClick.Add(this, [this] { EndOutro(OnOutroSequenceSkipped); });
    starterAnimationSequence.CallAt(enableSkippingDelay, [button] { button->SetInteractable(true); });
}

void ZQStarterAnimation::EndOutro(const Event<>& outcome) {
    // After a skip the fade is still running, and without this it would go on to raise the
    // completed event too.
    starterAnimationSequence.Kill();
    // Hidden before the event is raised, since a handler may destroy the object, as ZQStarter
    // does.
    Object()->SetActive(false);
    outcome();
}

}  // namespace ZQ::Starter
