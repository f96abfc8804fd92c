#pragma once

#include "ui/framework/UIPanel.h"

// In AR, the way back from a placed preview to the search for a surface. Without AR it does nothing.
class UIPanelSatelliteBackButton final : public UIPanel {
public:
    Event<> OnButtonBackClicked;  // raised when the hide has begun

    void Declare(Fields& fields) override;
    void Initialize(UIPanelSoundPlayer* soundPlayer) override;
    void Execute() override;

private:
    void HandleOnBackButtonClicked();

    Ref<UIPanelButton> buttonBack;
};
