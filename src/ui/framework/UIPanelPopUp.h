#pragma once

#include "engine/tween/Tween.h"
#include "ui/framework/UIPanel.h"

class CanvasGroup;
class Image;

// A panel whose body pops up over a dimmed screen. It is Showing from the start of the pop-up, and transitioning to
// hidden from the start of the pop-down. Its look is templates/ui/PopUp.yaml.
class UIPanelPopUp : public UIPanel {
public:
    Event<> OnShowPanelComplete;  // the pop-up has come to rest

    void Declare(Fields& fields) override;
    void Initialize(UIPanelSoundPlayer* soundPlayer) override;
    void Dispose() override;
    void ShowPanel(bool showInstantly) override;
    void HidePanel(bool hideInstantly) override;

protected:
    // Lets the back button press `button` while the panel is Showing.
    void MapBackTo(UIPanelButton* button) const;

private:
    Ref<SceneObject> _panelTransform;
    Ref<CanvasGroup> _panelCanvasGroup;
    Ref<Image> _panelBackground;
    float _panelBackgroundAlpha = 0;  // as authored
    Tween _panelSequence;
};
