/*
 * Animates the frame around the verdict: background and rims come in first, then the other images,
 * the text and the glow, and finally the glow pulses. fadeSequence carries the entrance or the
 * exit, glowColorTween the pulse, and KillEffects stops both before a new look or direction
 * begins. SetLook jumps straight to either end state, for resets and instant transitions. The
 * tweens run on unscaled time, so a paused game does not hold them up.
 */
#include "ui/effects/UIPanelVictoryDefeatEffect.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UITween.h"

namespace {

// Gives null for an object without a RectLayout. The rim methods use the result directly and rely
// on the check in Declare.
RectLayout* RectOf(const Image* image) { return image->Object()->Get<RectLayout>(); }

}  // namespace

void UIPanelVictoryDefeatEffect::VictoryDefeatUIImage::Declare(Fields& fields) {
    fields.Add("image", image);
    fields.Add("fadeInAlpha", fadeInAlpha);
}

void UIPanelVictoryDefeatEffect::Declare(Fields& fields) {
    UIPanelEffect::Declare(fields);
    fields.Add("activateFadeDuration", activateFadeDuration);
    fields.Add("deactivateFadeDuration", deactivateFadeDuration);
    fields.Add("fadeInAlpha", fadeInAlpha);
    fields.Add("bgImage", bgImage);
    fields.Add("topRimImage", topRimImage);
    fields.Add("bottomRimImage", bottomRimImage);
    fields.Add("rimShowOffsetFromCenter", rimShowOffsetFromCenter);
    fields.Add("rimHiddenOffsetFromCenter", rimHiddenOffsetFromCenter);
    fields.Add("rimMoveInDuration", rimMoveInDuration);
    fields.Add("rimMoveOutDuration", rimMoveOutDuration);
    fields.Add("otherImagesForFading", otherImagesForFading);
    fields.Add("gameOverText", gameOverText);
    fields.Add("gameOverTextFadeInDuration", gameOverTextFadeInDuration);
    fields.Add("glowFadeInSpeed", glowFadeInSpeed);
    fields.Add("glowEaseType", glowEaseType);
    fields.Add("glowAlphaChangeDuration", glowAlphaChangeDuration);
    fields.Add("glowFadeToAlpha", glowFadeToAlpha);
    fields.Add("glowImage", glowImage);
    fields.Check(
        "topRimImage", [this] { return RectOf(topRimImage) && RectOf(bottomRimImage); }, "each rim needs a RectLayout");
}

void UIPanelVictoryDefeatEffect::ResetEffect(bool) { SetLook(false); }

void UIPanelVictoryDefeatEffect::PlayActivatedEffect(bool playInstantly) {
    if (playInstantly) {
        SetLook(true);
        CompleteActivation();
        return;
    }
    KillEffects();
    // The rims do not fade in. They have their full alpha from the start and arrive by movement
    // alone, by default from 1250 to 480 units off the centre.
    PlaceRims(fadeInAlpha, rimHiddenOffsetFromCenter);
    fadeSequence = Tween::Sequence(this)
                       .Append(UITween::Fade(this, bgImage, fadeInAlpha, activateFadeDuration))
                       .Join(MoveRims(rimShowOffsetFromCenter, rimMoveInDuration));

    // The moment the frame stands, taken before the inserts below lengthen the sequence. The
    // default is the longer of 0.8 and 1.5 s, so the rest starts at 1.5 s and the 2 s glow ends
    // the entrance at 3.5 s. Without other images it is 0: text and glow start along with the
    // rims, and the entrance takes 2 s.
    const float framed = otherImagesForFading.empty() ? 0 : fadeSequence.Duration();
    for (const auto& [image, alpha] : otherImagesForFading) {
        fadeSequence.Insert(framed, UITween::Fade(this, image, alpha, activateFadeDuration));
    }
    fadeSequence.Insert(framed, UITween::Fade(this, gameOverText, fadeInAlpha, gameOverTextFadeInDuration))
        .Insert(framed, UITween::Fade(this, glowImage, fadeInAlpha, glowFadeInSpeed).Eased(glowEaseType))
        .Unscaled()
        .OnComplete([this] { CompleteActivation(); });
}

void UIPanelVictoryDefeatEffect::PlayDeactivatedEffect(bool playInstantly) {
    KillEffects();
    if (playInstantly) SetLook(false);
    // Under an inactive object the exit is not played and the look stays as it is. The report is
    // still sent, because UIPanel counts the reports to end its transition.
    if (playInstantly || !Object()->IsActiveInHierarchy()) {
        SendOnDeactivateEffectCompleteEvent();
        return;
    }

    const auto fadeOut = [this](Graphic* graphic) { return UITween::Fade(this, graphic, 0, deactivateFadeDuration); };
    // The rims leave first, then everything else fades together, by default 1.5 + 0.4 = 1.9 s in
    // all. A Join runs beside the latest Append, so the background's fade is appended and the
    // others join it.
    fadeSequence = Tween::Sequence(this)
                       .Append(MoveRims(rimHiddenOffsetFromCenter, rimMoveOutDuration))
                       .Append(fadeOut(bgImage))
                       .Join(fadeOut(gameOverText))
                       .Join(fadeOut(glowImage));
    for (const VictoryDefeatUIImage& other : otherImagesForFading) fadeSequence.Join(fadeOut(other.image));
    fadeSequence.Unscaled().OnComplete([this] { SendOnDeactivateEffectCompleteEvent(); });
}

void UIPanelVictoryDefeatEffect::KillEffects() {
    fadeSequence.Kill();
    glowColorTween.Kill();
}

// Kills the tweens first, since a running one would overwrite the values set here. The other
// images have their own shown alpha, and the rest share fadeInAlpha.
void UIPanelVictoryDefeatEffect::SetLook(bool shown) {
    KillEffects();
    const float alpha = shown ? fadeInAlpha : 0;
    bgImage->SetAlpha(alpha);
    gameOverText->SetAlpha(alpha);
    glowImage->SetAlpha(alpha);
    for (const VictoryDefeatUIImage& other : otherImagesForFading) other.image->SetAlpha(shown ? other.fadeInAlpha : 0);
    PlaceRims(alpha, shown ? rimShowOffsetFromCenter : rimHiddenOffsetFromCenter);
}

// One offset serves both rims with opposite signs: 480 puts the top rim at y = 480 and the bottom
// one at y = -480.
void UIPanelVictoryDefeatEffect::PlaceRims(float alpha, float offset) {
    topRimImage->SetAlpha(alpha);
    bottomRimImage->SetAlpha(alpha);
    RectOf(topRimImage)->SetAnchoredPosition({0, offset});
    RectOf(bottomRimImage)->SetAnchoredPosition({0, -offset});
}

// Returns both moves as one nested sequence, so that a caller can append or join them as a single
// step.
Tween UIPanelVictoryDefeatEffect::MoveRims(float offset, float seconds) {
    return Tween::Sequence(this)
        .Append(UITween::Slide(this, RectOf(topRimImage), {0, offset}, seconds))
        .Join(UITween::Slide(this, RectOf(bottomRimImage), {0, -offset}, seconds));
}

// Instant and animated entrances both end here with the glow at fadeInAlpha, so by default it
// pulses between 0.9 and 0.8.
void UIPanelVictoryDefeatEffect::CompleteActivation() {
    // Started ahead of the report, so that a handler that plays the exit stops it.
    glowColorTween =
        UITween::Fade(this, glowImage, glowFadeToAlpha, glowAlphaChangeDuration).Eased(glowEaseType).Yoyo().Unscaled();
    SendOnActivateEffectCompleteEvent();
}
