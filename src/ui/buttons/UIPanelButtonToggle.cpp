/*
 * Holds an on/off flag and lets subclasses draw it through OnToggleChanged. Initialize, a click
 * and outside callers all end in that hook, the last two by way of SetButtonToggle, so a subclass
 * needs no other place to refresh its look. The second class here does so with a sprite and a
 * border colour.
 */
#include "ui/buttons/UIPanelButtonToggle.h"

#include "engine/content/Fields.h"

void UIPanelButtonToggle::Declare(Fields& fields) {
    UIPanelButton::Declare(fields);
    fields.Add("autoToggleImageOnClick", autoToggleImageOnClick);
    fields.Add("isToggled", isToggled);
    fields.Add("toggledOnSound", toggledOnSound);
    fields.Add("toggledOffSound", toggledOffSound);
    CheckSoundName(fields, "toggledOnSound", toggledOnSound);
    CheckSoundName(fields, "toggledOffSound", toggledOffSound);
}

void UIPanelButtonToggle::Initialize(UIPanelSoundPlayer* soundPlayer) {
    UIPanelButton::Initialize(soundPlayer);
    // Draws the declared starting state without playing a sound.
    OnToggleChanged();
}

void UIPanelButtonToggle::SetButtonToggle(bool toggle, bool playToggledSound) {
    isToggled = toggle;
    OnToggleChanged();
    if (playToggledSound) PlayToggledSound(isToggled ? toggledOnSound : toggledOffSound);
}

void UIPanelButtonToggle::OnButtonClickedAction() {
    UIPanelButton::OnButtonClickedAction();
    // With the option off, a click leaves the flag alone and the state changes through outside
    // calls to SetButtonToggle.
    if (autoToggleImageOnClick) SetButtonToggle(!isToggled, true);
}

void UIPanelButtonToggleSwitchSprites::Declare(Fields& fields) {
    UIPanelButtonToggle::Declare(fields);
    fields.Add("toggleImage", toggleImage);
    fields.Required("toggledOnSprite", toggledOnSprite);
    fields.Required("toggledOffSprite", toggledOffSprite);
    fields.Add("_borderImage", _borderImage);
    fields.Add("_borderColorOn", _borderColorOn);
    fields.Add("_borderColorOff", _borderColorOff);
}

void UIPanelButtonToggleSwitchSprites::OnToggleChanged() {
    toggleImage->SetSprite(IsToggled() ? toggledOnSprite : toggledOffSprite);
    _borderImage->SetColor(IsToggled() ? _borderColorOn : _borderColorOff);
}
