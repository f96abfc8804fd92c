#pragma once

#include "engine/tween/Tween.h"
#include "ui/buttons/UIPanelButton.h"

class Image;
class Text;

// A switch that never changes its own state: a click asks its owner to. As a whole it slides in to its parent's origin.
class UIPanelButtonToggleAnimateSwitch : public UIPanelButton {
public:
    Event<> OnToggleTrigger;

    void Declare(Fields& fields) override;

    bool IsToggled() const { return isToggled; }
    void SetButtonToggle(bool toggle, bool playToggledSound);
    void Show();
    void Hide();

protected:
    void OnButtonClickedAction() override;
    virtual void OnToggleChanged() {}

private:
    void AnimateState();

    bool autoToggleImageOnClick = true;
    Ref<SceneObject> _toggle;
    Ref<SceneObject> _togglePositionHidden;
    Ref<Image> _frameOnImage;
    Ref<Text> _labelText;
    Ref<SceneObject> _indicatorTransform;
    Ref<SceneObject> _indicatorPositionOff;
    Ref<SceneObject> _indicatorPositionOn;
    Ref<Image> _indicatorImage;
    Color _colorIndicatorOff;
    Color _colorIndicatorOn;
    Color _colorOff;  // of the label
    Color _colorOn;

    bool isToggled = false;
    Tween _toggleSequence;
    Tween _indicatorSequence;
};
