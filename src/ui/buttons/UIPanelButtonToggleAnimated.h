#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "ui/buttons/UIPanelButton.h"

class RectLayout;

// A switch with a sliding knob. It flips ahead of the click's actions, which therefore see the new state.
class UIPanelButtonToggleAnimated : public UIPanelButton {
public:
    void Declare(Fields& fields) override;
    void Initialize(UIPanelSoundPlayer* soundPlayer) override;
    void Dispose() override;

    bool IsToggled() const { return isToggled; }
    void SetButtonToggle(bool toggle, bool immediately, bool playToggledSound);

protected:
    void OnButtonClicked() override;
    void OnButtonClickedAction() override;
    virtual void OnToggleChanged() {}

private:
    const std::string& ToggledSound() const { return isToggled ? toggledOnSound : toggledOffSound; }

    bool isToggled = false;
    std::string toggledOnSound;
    std::string toggledOffSound;
    Ref<RectLayout> _circle;
    Ref<RectLayout> _circlePositionOn;
    Ref<RectLayout> _circlePositionOff;
    Ref<Image> _circleIcon;
    Sprite _circleIconOn;  // either may be left out
    Sprite _circleIconOff;
    Ref<Image> _backgroundImage;
    Color _colorBackgroundOn;
    Color _colorBackgroundOff;
    Tween _sequence;
};
