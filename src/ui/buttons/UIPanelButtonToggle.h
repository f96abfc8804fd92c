#pragma once

#include "engine/ui/Image.h"
#include "ui/buttons/UIPanelButton.h"

// A button with two states. It flips after the click's actions, which therefore see the old state.
class UIPanelButtonToggle : public UIPanelButton {
public:
    void Declare(Fields& fields) override;
    void Initialize(UIPanelSoundPlayer* soundPlayer) override;

    bool IsToggled() const { return isToggled; }
    void SetButtonToggle(bool toggle, bool playToggledSound);

protected:
    void OnButtonClickedAction() override;
    virtual void OnToggleChanged() {}

private:
    bool autoToggleImageOnClick = true;
    bool isToggled = false;
    std::string toggledOnSound;
    std::string toggledOffSound;
};

// A toggle that shows its state by its icon and the colour of its border.
class UIPanelButtonToggleSwitchSprites final : public UIPanelButtonToggle {
public:
    void Declare(Fields& fields) override;

private:
    void OnToggleChanged() override;

    Ref<Image> toggleImage;
    Sprite toggledOnSprite;
    Sprite toggledOffSprite;
    Ref<Image> _borderImage;
    Color _borderColorOn;
    Color _borderColorOff;
};
