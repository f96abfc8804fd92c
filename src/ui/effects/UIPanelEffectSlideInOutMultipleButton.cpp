/*
 * Moves a set of buttons between their shown places and their hiding markers, while backgrounds
 * and other graphics fade with them. Entry, exit and click share one sequence: StartSequence kills
 * the old one and attaches the new report, and the caller then appends the moves. The separate
 * fadeOut tween lets the graphics vanish while a clicked button is still on its way to the centre.
 * Initialize has to come first, because it records the alphas that all the fades return to.
 */
#include "ui/effects/UIPanelEffectSlideInOutMultipleButton.h"

#include "engine/content/Fields.h"
#include "ui/buttons/UIPanelButton.h"

void UIPanelEffectSlideInOutMultipleButton::ButtonEffectConfig::Declare(Fields& fields) {
    fields.Add("button", button);
    fields.Add("showPosition", showPosition);
    fields.Add("hidePosition", hidePosition);
}

void UIPanelEffectSlideInOutMultipleButton::Declare(Fields& fields) {
    UIPanelEffect::Declare(fields);
    fields.Add("buttonEffectConfigs", buttonEffectConfigs);
    fields.Add("backgroundsToFade", backgroundsToFade);
    fields.Add("enableBackgroundsInstantly", enableBackgroundsInstantly);
    fields.Add("graphicsToFade", graphicsToFade);
    fields.Add("backgroundFadeDuration", backgroundFadeDuration);
    fields.Add("showDuration", showDuration);
    fields.Add("hideDuration", hideDuration);
}

void UIPanelEffectSlideInOutMultipleButton::Initialize() {
    // Both recordings come before the base call, because that resets the effect, and a reset can
    // only hide graphics that are already recorded.
    backgroundAlphaDictionary.Record(backgroundsToFade);
    graphicAlphaDictionary.Record(graphicsToFade);
    UIPanelEffect::Initialize();
    for (const ButtonEffectConfig& config : buttonEffectConfigs) {
        config.button->AddButtonOnClickEvent(this, [this, button = config.button] { OnButtonClicked(button); });
    }
}

void UIPanelEffectSlideInOutMultipleButton::ResetEffect(bool resetInstantly) {
    PlayDeactivatedEffect(resetInstantly);
    graphicAlphaDictionary.Set(false);
    backgroundAlphaDictionary.Set(false);
}

void UIPanelEffectSlideInOutMultipleButton::PlayActivatedEffect(bool) {
    // A fade-out still running would pull the alphas down while the entry raises them.
    fadeOut.Kill();
    StartSequence([this] { SendOnActivateEffectCompleteEvent(); });
    if (enableBackgroundsInstantly) {
        backgroundAlphaDictionary.Set(true);
    } else {
        sequence.Append(backgroundAlphaDictionary.Fade(this, true, backgroundFadeDuration));
    }

    // Starts after the background fade, and the button moves join it. With the default durations
    // the buttons move from 0.3 to 0.9 seconds, or from 0 to 0.6 when the backgrounds are enabled
    // instantly.
    sequence.Append(graphicAlphaDictionary.Fade(this, true, showDuration));
    for (const ButtonEffectConfig& config : buttonEffectConfigs) {
        sequence.Join(Tween::MoveLocal(this, config.button->Object(), Vec3(config.showPosition, 0), showDuration));
    }
}

void UIPanelEffectSlideInOutMultipleButton::PlayDeactivatedEffect(bool playInstantly) {
    if (playInstantly) {
        KillEffects();
        for (const ButtonEffectConfig& config : buttonEffectConfigs) {
            // The marker gives a world position, unlike showPosition, so the marker and the button
            // may have different parents.
            config.button->Object()->SetPosition(config.hidePosition->Position());
        }
        graphicAlphaDictionary.Set(false);
        backgroundAlphaDictionary.Set(false);
        SendOnDeactivateEffectCompleteEvent();
        return;
    }

    // The backgrounds stay until the panel switches its visuals off.
    StartSequence([this] { SendOnDeactivateEffectCompleteEvent(); });
    // Holds everything back when there are backgrounds. By default the exit then takes 0.25 + 0.3
    // = 0.55 seconds, as the background fade is the longest part; without backgrounds or the wait
    // it takes 0.25.
    if (!backgroundAlphaDictionary.IsEmpty()) sequence.Wait(hideDuration);
    sequence.Append(graphicAlphaDictionary.Fade(this, false, hideDuration))
        .Join(backgroundAlphaDictionary.Fade(this, true, backgroundFadeDuration));
    for (const ButtonEffectConfig& config : buttonEffectConfigs) sequence.Join(MoveOut(config));
}

void UIPanelEffectSlideInOutMultipleButton::OnButtonClicked(UIPanelButton* button) {
    StartSequence([this] { OnButtonMovedToCenter(); });
    sequence.Append(Tween::MoveLocal(this, button->Object(), Vec3(0), hideDuration));
    for (const ButtonEffectConfig& config : buttonEffectConfigs) {
        // The clicked button is left out, or two moves would pull it to different places.
        if (config.button != button) sequence.Join(MoveOut(config));
    }
}

// Leaves the buttons and their sequence alone, so a click's move still ends in its report.
void UIPanelEffectSlideInOutMultipleButton::FadeOutBgAndGraphics(float duration) {
    fadeOut.Kill();
    fadeOut = Tween::Sequence(this)
                  .Append(backgroundAlphaDictionary.Fade(this, false, duration))
                  .Join(graphicAlphaDictionary.Fade(this, false, duration))
                  .Unscaled();
}

void UIPanelEffectSlideInOutMultipleButton::KillEffects() {
    sequence.Kill();
    fadeOut.Kill();
}

// The old sequence is killed before its handle is overwritten, so its report cannot arrive during
// the new play. The new report waits for whatever the caller appends afterwards.
void UIPanelEffectSlideInOutMultipleButton::StartSequence(Tween::Callback onComplete) {
    sequence.Kill();
    sequence = Tween::Sequence(this).Unscaled().OnComplete(std::move(onComplete));
}

Tween UIPanelEffectSlideInOutMultipleButton::MoveOut(const ButtonEffectConfig& config) {
    return Tween::Move(this, config.button->Object(), config.hidePosition->Position(), hideDuration);
}
