#pragma once

#include "ui/panels/UIPanelSomethingWentWrongDialog.h"

// Asks whether to watch an advertisement for reinforcements: a notice with a third button.
class UIPanelReinforcementDialog final : public UIPanelSomethingWentWrongDialog {
public:
    Event<> OnWatchAdButtonClicked;

    void Declare(Fields& fields) override;
    void Initialize(UIPanelSoundPlayer* soundPlayer) override;
    void ShowPanel(bool showInstantly) override;

    // Handlers of OnPanelHidden can still read it.
    bool WasWatchAdButtonClicked() const { return wasWatchAdButtonClicked; }

private:
    void OnHidePanelComplete() override;
    void WatchAdButton_OnClicked();

    Ref<UIPanelButton> _watchAdButton;
    bool wasWatchAdButtonClicked = false;
};
