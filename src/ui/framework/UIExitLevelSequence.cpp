/*
 * Fades a cover over the screen and away again, raising an event while the screen is covered. Both
 * start methods go through FadeInAndOut and differ in duration and events. ResetEffect ends a
 * finished sequence and can also break one off, in which case the events still to come are not
 * raised.
 */
#include "ui/framework/UIExitLevelSequence.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "ui/framework/UITween.h"

void UIExitLevelSequence::Declare(Fields& fields) {
    fields.Add("restartLevelVisualsGameobject", restartLevelVisualsGameobject);
    fields.Add("restartLevelFader", restartLevelFader);
    fields.Add("restartLevelFadingDuration", restartLevelFadingDuration);
    fields.Add("levelSelectionFadingDuration", levelSelectionFadingDuration);
}

void UIExitLevelSequence::StartGameRestartSequence() {
    FadeInAndOut(restartLevelFadingDuration, OnFadedInForLevelRestart, {});
}

void UIExitLevelSequence::StartReturnToLevelSelectSequence() {
    FadeInAndOut(levelSelectionFadingDuration, OnFadedIn, OnFadedOut);
}

void UIExitLevelSequence::ResetEffect() {
    fadeSequence.Kill();
    restartLevelVisualsGameobject->SetActive(false);
}

void UIExitLevelSequence::FadeInAndOut(float seconds, const Event<>& onCovered, const Event<>& onClear) {
    fadeSequence.Kill();
    restartLevelVisualsGameobject->SetActive(true);
    // With the default of 3 s the cover is full at 1.5 s, where onCovered is called, and gone at 3
    // s, where onClear is called. Only then are the visuals switched off.
    fadeSequence = Tween::Sequence(this)
                       .Append(UITween::Fade(this, restartLevelFader, 1, seconds / 2))
                       .Call(onCovered)
                       .Append(UITween::Fade(this, restartLevelFader, 0, seconds / 2))
                       .Call(onClear)
                       .Unscaled()
                       .OnComplete([this] { ResetEffect(); });
}
