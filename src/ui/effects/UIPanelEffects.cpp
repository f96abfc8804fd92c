/*
 * Plays a panel's way in and out as a fade, a scale, a slide, a slide in two legs, or a staggered
 * mix of fade and scale. Each effect holds a single tween, and every play first kills it, so a
 * play that is cut short does not report. An instant play writes the final values and reports
 * before it returns, while an animated one reports from the tween's completion. Resets go to the
 * deactivated look by the same helpers, but they differ in whether they raise the deactivation
 * event.
 */
#include "ui/effects/UIPanelEffects.h"

#include "engine/content/Fields.h"
#include "engine/ui/RectLayout.h"
#include "ui/framework/UITween.h"

namespace {

void DeclareSlide(Fields& fields, const Component* effect, Vec2& showPosition, Vec2& hidePosition) {
    fields.Add("showPosition", showPosition);
    fields.Add("hidePosition", hidePosition);
    // Both slides use the RectLayout without testing it for null, so its presence is a
    // precondition of playing them.
    fields.Check(
        "showPosition", [effect] { return effect->Object()->Get<RectLayout>() != nullptr; },
        "needs a RectLayout on the same object");
}

}  // namespace

void UIPanelEffectFadeInOut::Declare(Fields& fields) {
    UIPanelEffect::Declare(fields);
    fields.Add("transitionDuration", transitionDuration);
    fields.Add("activatedAlpha", activatedAlpha);
    fields.Add("graphicsToFade", graphicsToFade);
}

void UIPanelEffectFadeInOut::PlayActivatedEffect(bool playInstantly) {
    Fade(activatedAlpha, playInstantly, [this] { SendOnActivateEffectCompleteEvent(); });
}

void UIPanelEffectFadeInOut::PlayDeactivatedEffect(bool playInstantly) {
    // The header's ResetEffect comes through here as well, so resetting this effect also raises
    // the deactivation event.
    Fade(0, playInstantly, [this] { SendOnDeactivateEffectCompleteEvent(); });
}

void UIPanelEffectFadeInOut::Fade(float alpha, bool instantly, const Tween::Callback& onComplete) {
    KillEffects();
    if (instantly) {
        for (Graphic* graphic : graphicsToFade) graphic->SetAlpha(alpha);
        // Runs even when there are no graphics, so a panel that counts reports still gets this
        // one.
        onComplete();
        return;
    }
    fadeSequence = Tween::Sequence(this).OnComplete(onComplete);
    for (Graphic* graphic : graphicsToFade) {
        // All fades start at 0, so the transition lasts transitionDuration and not its multiple by
        // the number of graphics.
        fadeSequence.Insert(0, UITween::Fade(this, graphic, alpha, transitionDuration));
    }
}

void UIPanelEffectScaleUpDown::Declare(Fields& fields) {
    UIPanelEffect::Declare(fields);
    fields.Add("scaleUpScale", scaleUpScale);
    fields.Add("scaleDownScale", scaleDownScale);
    fields.Add("transitionDuration", transitionDuration);
}

void UIPanelEffectScaleUpDown::ResetEffect(bool resetInstantly) {
    // The empty callback makes the reset silent: a panel gets no report from it, whether it is
    // instant or animated.
    Scale(scaleDownScale, resetInstantly, [] {});
}

void UIPanelEffectScaleUpDown::PlayActivatedEffect(bool playInstantly) {
    Scale(scaleUpScale, playInstantly, [this] { SendOnActivateEffectCompleteEvent(); });
}

void UIPanelEffectScaleUpDown::PlayDeactivatedEffect(bool playInstantly) {
    Scale(scaleDownScale, playInstantly, [this] { SendOnDeactivateEffectCompleteEvent(); });
}

void UIPanelEffectScaleUpDown::Scale(Vec3 scale, bool instantly, const Tween::Callback& onComplete) {
    KillEffects();
    if (instantly) {
        Object()->SetLocalScale(scale);
        onComplete();
    } else {
        scaleTween = Tween::Scale(this, Object(), scale, transitionDuration).Unscaled().OnComplete(onComplete);
    }
}

void UIPanelEffectSlideInOut::Declare(Fields& fields) {
    UIPanelEffect::Declare(fields);
    DeclareSlide(fields, this, showPosition, hidePosition);
    fields.Add("transitionDuration", transitionDuration);
    fields.Add("showEase", showEase);
    fields.Add("hideEase", hideEase);
}

void UIPanelEffectSlideInOut::ResetEffect(bool resetInstantly) {
    // Also silent, and linear instead of using hideEase.
    Slide(hidePosition, Ease::Linear, resetInstantly, [] {});
}

void UIPanelEffectSlideInOut::PlayActivatedEffect(bool playInstantly) {
    Slide(showPosition, showEase, playInstantly, [this] { SendOnActivateEffectCompleteEvent(); });
}

void UIPanelEffectSlideInOut::PlayDeactivatedEffect(bool playInstantly) {
    Slide(hidePosition, hideEase, playInstantly, [this] { SendOnDeactivateEffectCompleteEvent(); });
}

// Shares slideTween with the panel's plays, so calling this during a transition stops the panel's
// slide along with its report.
void UIPanelEffectSlideInOut::SlideIn(bool playInstantly) {
    Slide(showPosition, showEase, playInstantly, OnSlideInComplete);
}

void UIPanelEffectSlideInOut::SlideOut(bool playInstantly) {
    Slide(hidePosition, hideEase, playInstantly, OnSlideOutComplete);
}

// Starts from wherever the object is now. A slide reversed halfway therefore does not jump, but
// still takes the full transitionDuration for the shorter way.
void UIPanelEffectSlideInOut::Slide(Vec2 position, Ease ease, bool instantly, const Tween::Callback& onComplete) {
    KillEffects();
    auto* rect = Object()->Get<RectLayout>();
    if (instantly) {
        rect->SetAnchoredPosition(position);
        onComplete();
    } else {
        slideTween =
            UITween::Slide(this, rect, position, transitionDuration).Eased(ease).Unscaled().OnComplete(onComplete);
    }
}

void UIPanelEffectLevelSelection::Declare(Fields& fields) {
    UIPanelEffect::Declare(fields);
    DeclareSlide(fields, this, showPosition, hidePosition);
    fields.Add("firtShowPosition", firtShowPosition);
    fields.Add("firstShowTransitionDelay", firstShowTransitionDelay);
    fields.Add("moveToShowPositionDuration", moveToShowPositionDuration);
    fields.Add("showEase", showEase);
    fields.Add("hideTransitionDuration", hideTransitionDuration);
    fields.Add("hideEase", hideEase);
}

void UIPanelEffectLevelSelection::PlayActivatedEffect(bool playInstantly) {
    KillEffects();
    auto* rect = Object()->Get<RectLayout>();
    if (playInstantly) {
        // Skips the intermediate position, as only the final place matters here.
        rect->SetAnchoredPosition(showPosition);
        SendOnActivateEffectCompleteEvent();
        return;
    }
    // Two legs in a row: by default 0.55 seconds to the first position and 0.5 to the final one,
    // so the report comes after 1.05 seconds. showEase shapes the second leg only.
    slideSequence = Tween::Sequence(this)
                        .Append(UITween::Slide(this, rect, firtShowPosition, firstShowTransitionDelay))
                        .Append(UITween::Slide(this, rect, showPosition, moveToShowPositionDuration).Eased(showEase))
                        .Unscaled()
                        .OnComplete([this] { SendOnActivateEffectCompleteEvent(); });
}

void UIPanelEffectLevelSelection::PlayDeactivatedEffect(bool playInstantly) {
    KillEffects();
    auto* rect = Object()->Get<RectLayout>();
    if (playInstantly) {
        rect->SetAnchoredPosition(hidePosition);
        SendOnDeactivateEffectCompleteEvent();
        return;
    }
    // Goes straight to the hidden position, without passing the intermediate one again.
    slideSequence =
        UITween::Slide(this, rect, hidePosition, hideTransitionDuration).Eased(hideEase).Unscaled().OnComplete([this] {
            SendOnDeactivateEffectCompleteEvent();
        });
}

void UIPanelEffectSettings::Declare(Fields& fields) {
    UIPanelEffect::Declare(fields);
    fields.Add("fadeInDuration", fadeInDuration);
    fields.Add("fadeOutDuration", fadeOutDuration);
    fields.Add("imagesToFade", imagesToFade);
    fields.Add("scaleUpDuration", scaleUpDuration);
    fields.Add("scaleDownDuration", scaleDownDuration);
    fields.Add("transformsToScale", transformsToScale);
}

void UIPanelEffectSettings::Initialize() {
    // Recorded before the base call, whose reset already fades these images out and would find an
    // empty list otherwise.
    imagesAlphaDictionary.Record(imagesToFade);
    UIPanelEffect::Initialize();
}

// An instant reset reports nothing, while an animated one ends in the deactivation event that
// AnimateOut sends.
void UIPanelEffectSettings::ResetEffect(bool resetInstantly) {
    if (resetInstantly) {
        SetLook(false);
    } else {
        AnimateOut(true);
    }
}

void UIPanelEffectSettings::PlayActivatedEffect(bool playInstantly) {
    if (playInstantly) {
        SetLook(true);
        SendOnActivateEffectCompleteEvent();
        return;
    }
    KillEffects();
    effectSequence = Tween::Sequence(this).Append(imagesAlphaDictionary.Fade(this, true, fadeInDuration));
    for (SceneObject* object : transformsToScale) {
        // Inactive objects are skipped so that they leave no gap in the stagger. By default, with
        // three objects of which one is inactive, the entry takes 0.2 + 2 * 0.1 = 0.4 seconds.
        // Activity is read when the sequence is built, not when an object's turn comes.
        if (object->IsActiveInHierarchy()) effectSequence.Append(Tween::Scale(this, object, Vec3(1), scaleUpDuration));
    }
    effectSequence.Unscaled().OnComplete([this] { SendOnActivateEffectCompleteEvent(); });
}

void UIPanelEffectSettings::PlayDeactivatedEffect(bool playInstantly) {
    ResetEffect(playInstantly);
    // The animated path already reports from AnimateOut, and a second report here would upset a
    // panel that counts them.
    if (playInstantly) SendOnDeactivateEffectCompleteEvent();
}

void UIPanelEffectSettings::SetLook(bool shown) {
    KillEffects();
    imagesAlphaDictionary.Set(shown);
    // Covers inactive objects too, unlike the animated paths, which leave their scale as it is.
    for (SceneObject* object : transformsToScale) object->SetLocalScale(shown ? 1 : 0);
}

void UIPanelEffectSettings::AnimateOut(bool fadeImages) {
    KillEffects();
    effectSequence = Tween::Sequence(this).Unscaled();
    // Walks backwards, so the object that grew last shrinks first.
    for (auto object = transformsToScale.rbegin(); object != transformsToScale.rend(); ++object) {
        if (!(*object)->IsActiveInHierarchy()) continue;
        effectSequence.Append(Tween::Scale(this, *object, Vec3(0), scaleDownDuration));
    }
    // Comes once the last object has shrunk and before any image fades, or right at the start when
    // no object is active.
    effectSequence.Call([this] { OnFadeOutBegin(); });
    if (fadeImages) effectSequence.Append(imagesAlphaDictionary.Fade(this, false, fadeOutDuration));
    effectSequence.OnComplete([this] {
        // Without the fade this is what hides the images, all at once after the last object has
        // shrunk. It precedes the report, so listeners find them already hidden.
        imagesAlphaDictionary.Set(false);
        SendOnDeactivateEffectCompleteEvent();
    });
}
