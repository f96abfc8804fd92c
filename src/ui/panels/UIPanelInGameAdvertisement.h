#pragma once

#include "ui/framework/UIPanel.h"
#include "ui/widgets/RewardCounter.h"

class UIPanelEffectSlideInOutMultipleButton;
class UIPulseController;

// Offers to restart a level with reinforcements. The answer is reported when its button has reached the centre, and the
// panel then stays until it is hidden.
class UIPanelInGameAdvertisement final : public UIPanel {
public:
    Event<> OnYesButtonClicked, OnNoButtonClicked;

    void Declare(Fields& fields) override;
    void Initialize(UIPanelSoundPlayer* soundPlayer) override;
    void Execute() override;
    void Dispose() override;

    void SetRewardNumber(int number) { targetNumber = number; }

private:
    void OnShowPanelStartedAction() override;
    void OnShowPanelCompleteAction() override;
    void OnHidePanelCompleteAction() override;
    void OnButtonClicked(UIPanelButton* buttonClicked);
    void OnButtonMovedToCenter();

    Ref<UIPanelButton> yesButton;
    Ref<UIPanelButton> noButton;
    Ref<Text> yesButtonText;
    float numberChangeDuration = 0.6f;
    Ref<UIPulseController> pulseController;
    Ref<UIPanelEffectSlideInOutMultipleButton> effectSlideInOutMultipleButton;

    Ref<UIPanelButton> clickedButton;
    bool canSelectButton = false;  // from the end of the show until a choice
    int targetNumber = 0;
    RewardCounter counter;
};
