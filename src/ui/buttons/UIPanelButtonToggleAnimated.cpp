/*
 * Flips a switch on a click and slides its knob while the background changes colour.
 * SetButtonToggle is the one place that changes the state and its look. Initialize calls it to
 * place everything at once, and OnButtonClicked calls it with animation but no sound, because
 * OnButtonClickedAction plays the sound. One sequence handle covers knob and background, and is
 * killed before a new change and on disposal.
 */
#include "ui/buttons/UIPanelButtonToggleAnimated.h"

#include "engine/content/Fields.h"
#include "engine/ui/RectLayout.h"
#include "ui/framework/UITween.h"

namespace {

constexpr float SwitchSeconds = 0.3f;

}  // namespace

void UIPanelButtonToggleAnimated::Declare(Fields& fields) {
    UIPanelButton::Declare(fields);
    fields.Add("isToggled", isToggled);
    fields.Add("toggledOnSound", toggledOnSound);
    fields.Add("toggledOffSound", toggledOffSound);
    CheckSoundName(fields, "toggledOnSound", toggledOnSound);
    CheckSoundName(fields, "toggledOffSound", toggledOffSound);
    fields.Add("_circle", _circle);
    fields.Add("_circlePositionOn", _circlePositionOn);
    fields.Add("_circlePositionOff", _circlePositionOff);
    fields.Add("_circleIcon", _circleIcon);
    fields.Add("_circleIconOn", _circleIconOn);
    fields.Add("_circleIconOff", _circleIconOff);
    fields.Add("_backgroundImage", _backgroundImage);
    fields.Add("_colorBackgroundOn", _colorBackgroundOn);
    fields.Add("_colorBackgroundOff", _colorBackgroundOff);
}

void UIPanelButtonToggleAnimated::Initialize(UIPanelSoundPlayer* soundPlayer) {
    UIPanelButton::Initialize(soundPlayer);
    SetButtonToggle(isToggled, true, false);
}

void UIPanelButtonToggleAnimated::Dispose() {
    UIPanelButton::Dispose();
    _sequence.Kill();
}

void UIPanelButtonToggleAnimated::SetButtonToggle(bool toggle, bool immediately, bool playToggledSound) {
    isToggled = toggle;
    // The hook already sees the new state, but knob, background and icon still show the old one.
    OnToggleChanged();
    if (playToggledSound) PlayToggledSound(ToggledSound());

    const Vec2 position = (isToggled ? _circlePositionOn : _circlePositionOff)->AnchoredPosition();
    const Color color = isToggled ? _colorBackgroundOn : _colorBackgroundOff;
    // Needed for the immediate case too: a slide still running would move the knob away from the
    // position set below.
    _sequence.Kill();
    if (immediately) {
        _circle->SetAnchoredPosition(position);
        _backgroundImage->SetColor(color);
    } else {
        // Join runs the tint alongside the slide, so both end after 0.3 s and not 0.6 s.
        _sequence = Tween::Sequence(this)
                        .Append(UITween::Slide(this, _circle, position, SwitchSeconds).Eased(Ease::OutCubic))
                        .Join(UITween::Tint(this, _backgroundImage, color, SwitchSeconds).Eased(Ease::OutCubic));
    }

    const Sprite& icon = isToggled ? _circleIconOn : _circleIconOff;
    // A state without an icon hides the image, which would otherwise be drawn with no sprite.
    _circleIcon->SetEnabled(static_cast<bool>(icon));
    _circleIcon->SetSprite(icon);
    // The icon takes the final background colour at once, even while the background is still
    // fading towards it.
    _circleIcon->SetColor(color);
}

void UIPanelButtonToggleAnimated::OnButtonClicked() {
    SetButtonToggle(!isToggled, false, false);
    UIPanelButton::OnButtonClicked();
}

void UIPanelButtonToggleAnimated::OnButtonClickedAction() {
    UIPanelButton::OnButtonClickedAction();
    // OnButtonClicked has flipped the state by now, so this picks the sound of the new state.
    PlayToggledSound(ToggledSound());
}
