#pragma once

#include <vector>

#include "ui/framework/UIPanel.h"
#include "ui/wheel/RadialLayout.h"

class UIPanelButtonLevel;

// The campaign's wheel of levels. It never settles on a locked level, and when it comes back after a win has unlocked
// one, it turns there by itself and shows the unlocking.
class UIPanelLevelSelection final : public UIPanel {
public:
    Event<> OnButtonBackClicked;  // in AR only
    Event<> OnUnlockingSequenceFinished;
    Event<int> OnLevelSelectionLevelSelected;
    Event<int> OnSameLevelSelected;  // once for each selection and showing

    void Declare(Fields& fields) override;

    void Initialize(UIPanelSoundPlayer* soundPlayer) override;
    void Execute() override;
    void Dispose() override;

    int CurrentSelectedButtonLevel() const { return currentSelectedButtonLevel; }
    bool IsVisuallyBusy() const { return isInUnlockSequence || isAnimating; }
    void ForceSelectLatestLevel();

private:
    void OnShowPanelStartedAction() override;
    void OnShowPanelCompleteAction() override;
    void OnHidePanelStartedAction() override;
    void OnHidePanelCompleteAction() override;

    void OnRadialLayoutInitialized(const RadialLayout::Elements& elements);
    void OnRadialLayoutScrollComplete(int levelIndex);
    void OnLevelSelectionButtonPressed(const UIPanelButtonLevel* button);
    void HandleOnBackButtonClicked();
    void HandleButtonUnlock();
    void OnUnlockingSequenceCompleted();

    int GetNextLeveToShow() const;  // the latest level that can be played
    void SetNewSelectedButton(int levelIndex);
    void RefreshButtons();
    void FocusOnElement(int index);
    void FocusOnLatestLevelButton() { FocusOnElement(GetNextLeveToShow()); }
    void TogglePanelInput(bool toggle);

    Ref<UIPanelButton> buttonBack;
    Ref<RadialLayout> radialLayout;
    Ref<UIPanelButton> goToNextLevelButton;

    std::vector<Ref<UIPanelButtonLevel>> levelSelectionButtons;
    int currentSelectedButtonLevel = 0;
    int levelCount = 0;
    int totalLevelsUnlocked = 0;  // as far as the panel has shown it
    bool isInUnlockSequence = false;
    bool isAnimating = false;  // the wheel turns on the panel's behalf
    bool sameLevelSelectedEventSent = false;
};
