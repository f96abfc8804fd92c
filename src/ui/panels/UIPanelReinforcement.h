#pragma once

#include "ui/framework/UIPanel.h"
#include "ui/widgets/UIReinforcementWidgets.h"

// The corner that offers reinforcements, or follows those on their way. With neither to show it refuses, and remembers
// that it was asked. Its widgets take over its slides, so an animated transition never completes: ask IsShowing.
class UIPanelReinforcement final : public UIPanel {
public:
    Event<> OnReinforcementButtonClicked;

    void Declare(Fields& fields) override;
    void Initialize(UIPanelSoundPlayer* soundPlayer) override;
    void Dispose() override;

    UIReinforcementButton* ReinforcementButton() const { return reinforcementButton; }
    UIReinforcementNotification* ReinforcementNotification() const { return reinforcementNotification; }
    void SetRewardNumber(int number);
    // Repeats a show that was refused.
    void TryShowPanel();

private:
    void OnShowPanelStartedAction() override;
    void OnHidePanelStartedAction() override;

    Ref<UIReinforcementButton> reinforcementButton;
    Ref<UIReinforcementNotification> reinforcementNotification;
    bool waitingToShow = false;
};
