/*
 * Animates a switch whose state is set from outside. A click raises OnToggleTrigger, and the
 * switch changes its look when SetButtonToggle is called, which stores the state and starts one
 * sequence for frame, label and indicator. Show and Hide move the whole switch with a second,
 * separate tween, so sliding in and switching can overlap.
 */
#include "ui/buttons/UIPanelButtonToggleAnimateSwitch.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UITween.h"

namespace {

constexpr float SwitchSeconds = 0.3f;
constexpr float ShowDelay = 0.75f;
constexpr float ShowSeconds = 0.6f;
constexpr float HideSeconds = 0.3f;

}  // namespace

void UIPanelButtonToggleAnimateSwitch::Declare(Fields& fields) {
    UIPanelButton::Declare(fields);
    fields.Add("autoToggleImageOnClick", autoToggleImageOnClick);
    fields.Add("_toggle", _toggle);
    fields.Add("_togglePositionHidden", _togglePositionHidden);
    fields.Add("_frameOnImage", _frameOnImage);
    fields.Add("_labelText", _labelText);
    fields.Add("_indicatorTransform", _indicatorTransform);
    fields.Add("_indicatorPositionOff", _indicatorPositionOff);
    fields.Add("_indicatorPositionOn", _indicatorPositionOn);
    fields.Add("_indicatorImage", _indicatorImage);
    fields.Add("_colorIndicatorOff", _colorIndicatorOff);
    fields.Add("_colorIndicatorOn", _colorIndicatorOn);
    fields.Add("_colorOff", _colorOff);
    fields.Add("_colorOn", _colorOn);
}

void UIPanelButtonToggleAnimateSwitch::SetButtonToggle(bool toggle, bool playToggledSound) {
    isToggled = toggle;
    OnToggleChanged();
    AnimateState();
    // The same sound serves both states, unlike a toggle with an on and an off sound.
    if (playToggledSound) PlayToggledSound(pressedSoundName);
}

void UIPanelButtonToggleAnimateSwitch::Show() {
    // Show and Hide share this handle. Without the kill, a Show still waiting out its delay could
    // pull the switch back in after a Hide.
    _toggleSequence.Kill();
    _toggle->SetLocalPosition(_togglePositionHidden->LocalPosition());
    // The switch rests at the hidden position for 0.75 s, then slides for 0.6 s, so it arrives
    // 1.35 s after the call.
    _toggleSequence = Tween::MoveLocal(this, _toggle, Vec3(0), ShowSeconds).Delayed(ShowDelay).Eased(Ease::OutCubic);
}

void UIPanelButtonToggleAnimateSwitch::Hide() {
    _toggleSequence.Kill();
    // Starts from wherever the switch stands, so a Hide in the middle of a Show turns back without
    // a jump.
    _toggleSequence =
        Tween::MoveLocal(this, _toggle, _togglePositionHidden->LocalPosition(), HideSeconds).Eased(Ease::InCubic);
}

void UIPanelButtonToggleAnimateSwitch::OnButtonClickedAction() {
    UIPanelButton::OnButtonClickedAction();
    if (!autoToggleImageOnClick) return;

    OnToggleTrigger();
    // Played whether or not a listener of the trigger changed the state.
    PlayToggledSound(pressedSoundName);
}

void UIPanelButtonToggleAnimateSwitch::AnimateState() {
    // The weight changes at once, while the colours and positions below take their time.
    _labelText->SetWeight(isToggled ? FontWeight::Bold : FontWeight::Regular);
    const SceneObject* marker = isToggled ? _indicatorPositionOn : _indicatorPositionOff;

    _indicatorSequence.Kill();
    _indicatorSequence = Tween::Sequence(this);
    for (const Tween& part : {
             UITween::Fade(this, _frameOnImage, isToggled ? 1 : 0, SwitchSeconds),
             UITween::Tint(this, _labelText, isToggled ? _colorOn : _colorOff, SwitchSeconds),
             UITween::Tint(this, _indicatorImage, isToggled ? _colorIndicatorOn : _colorIndicatorOff, SwitchSeconds),
             Tween::MoveLocal(this, _indicatorTransform, marker->LocalPosition(), SwitchSeconds),
         }) {
        // Inserting at 0 starts the parts together, so the switch takes 0.3 s and not 4 * 0.3 =
        // 1.2 s.
        _indicatorSequence.Insert(0, part.Eased(Ease::OutCubic));
    }
}
