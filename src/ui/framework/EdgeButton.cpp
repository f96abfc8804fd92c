/*
 * Slides a button between two anchored positions and lets it be pressed only at rest in the shown
 * one. Slide and WaitOutOfSight share one tween, so both begin with Stop, which cancels the
 * earlier one. Settle fixes an end state by changing position, active flag, interactability and
 * isSlidIn together.
 */
#include "ui/framework/EdgeButton.h"

#include "engine/content/Fields.h"
#include "engine/ui/RectLayout.h"
#include "ui/buttons/UIPanelButton.h"
#include "ui/framework/UITween.h"

void EdgeButton::Declare(Fields& fields) {
    fields.Add("button", button);
    fields.Required("showPosition", showPosition);
    fields.Required("hidePosition", hidePosition);
    fields.Add("seconds", seconds);
    fields.Add("showEase", showEase);
    fields.Add("hideEase", hideEase);
    fields.Check(
        "button", [this] { return button->Object()->Get<RectLayout>() != nullptr; }, "needs a RectLayout");
}

void EdgeButton::Initialize(UIPanelSoundPlayer* soundPlayer) {
    button->Initialize(soundPlayer);
    Settle(false);
}

void EdgeButton::Dispose() {
    tween.Kill();
    button->Dispose();
}

void EdgeButton::Slide(bool in, Tween::Callback onComplete) {
    Stop();
    // Settle(false) left the object inactive, so it has to be active before it moves in. On the
    // way out it stays active until Settle hides it.
    if (in) button->Object()->SetActive(true);
    tween = UITween::Slide(this, button->Object()->Get<RectLayout>(), in ? showPosition : hidePosition, seconds)
                .Eased(in ? showEase : hideEase)
                .Unscaled()
                .OnComplete([this, in, onComplete = std::move(onComplete)] {
                    // Settled before the callback runs, so that the callback can read IsSlidIn or
                    // start another slide without having its state overwritten.
                    Settle(in);
                    if (onComplete) onComplete();
                });
}

void EdgeButton::WaitOutOfSight(float waitSeconds, Tween::Callback onComplete) {
    Stop();
    Settle(false);
    tween = Tween::Sequence(this).Wait(waitSeconds).Unscaled().OnComplete(std::move(onComplete));
}

void EdgeButton::Stop() {
    tween.Kill();
    isSlidIn = false;
    button->ToggleButtonInteractable(false);
}

void EdgeButton::Settle(bool in) {
    isSlidIn = in;
    button->ToggleButtonInteractable(in);
    button->Object()->Get<RectLayout>()->SetAnchoredPosition(in ? showPosition : hidePosition);
    button->Object()->SetActive(in);  // beyond the safe area's edge it could still be on the screen
}
