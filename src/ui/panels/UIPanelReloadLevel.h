#pragma once

#include "ui/framework/EdgeButton.h"
#include "ui/framework/UIPanel.h"

// The button that asks for another quick battle. The panel itself is never shown.
class UIPanelReloadLevel final : public UIPanel {
public:
    Event<> OnButtonClicked;

    void Declare(Fields& fields) override;
    void Initialize(UIPanelSoundPlayer* soundPlayer) override;
    void Dispose() override;

    void ToggleButton(bool enable, Tween::Callback onComplete = {}) { _button.Slide(enable, std::move(onComplete)); }
    // Slides the button out, reloads, and after a pause says that the controls may return. A later slide cancels it.
    void ToggleButtonForReloadLevel(Tween::Callback onReloadShouldHappen, Tween::Callback onComplete);

private:
    EdgeButton _button;
};
