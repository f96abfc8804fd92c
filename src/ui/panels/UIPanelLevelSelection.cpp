/*
 * Drives a wheel of level buttons and announces which level is selected. Initialize hooks the
 * wheel's events, and the buttons are gathered when the wheel reports that its elements are ready.
 * A press on another level starts a scroll, and the end of that scroll moves the selection and
 * raises the event. If progress has grown when the panel is shown, input stays off while the wheel
 * turns to the new level and its unlock effect plays. currentSelectedButtonLevel,
 * totalLevelsUnlocked and the two busy flags carry the state between these callbacks.
 */
#include "ui/panels/UIPanelLevelSelection.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "flow/GameManager.h"
#include "flow/hologram/HologramLevelController.h"
#include "foundation/data/GameConfig.h"
#include "foundation/data/RuntimeDataManager.h"
#include "levels/LevelController.h"
#include "ui/wheel/UIPanelButtonLevel.h"

namespace {

bool IsAR() { return GameConfigExtensions::IsAR(GameConfig::SelectedXRMode()); }

}  // namespace

void UIPanelLevelSelection::Declare(Fields& fields) {
    UIPanel::Declare(fields);
    fields.Add("buttonBack", buttonBack);
    fields.Add("radialLayout", radialLayout);
    fields.Add("goToNextLevelButton", goToNextLevelButton);
}

void UIPanelLevelSelection::Initialize(UIPanelSoundPlayer* soundPlayer) {
    UIPanel::Initialize(soundPlayer);
    if (IsAR()) {
        buttonBack->AddButtonOnClickEvent(this, &UIPanelLevelSelection::HandleOnBackButtonClicked);
    } else {
        buttonBack->Object()->SetActive(false);
    }
    // GetNextLeveToShow clamps against levelCount, so the count has to be set first.
    levelCount = LevelController::Current()->Data()->CountLevels();
    totalLevelsUnlocked = GetNextLeveToShow();
    goToNextLevelButton->AddButtonOnClickEvent(this, &UIPanelLevelSelection::FocusOnLatestLevelButton);

    // Both handlers are attached before the wheel is initialized, so that a completion raised
    // during that call is not missed.
    radialLayout->OnInitializedComplete.Add(this, &UIPanelLevelSelection::OnRadialLayoutInitialized);
    radialLayout->OnScrollComplete.Add(this, &UIPanelLevelSelection::OnRadialLayoutScrollComplete);
    radialLayout->Initialize(levelCount + 1);  // and the separator
}

void UIPanelLevelSelection::OnRadialLayoutInitialized(const RadialLayout::Elements& elements) {
    for (const DynamicRadialElement* element : elements) {
        auto* button = element->Object()->Get<UIPanelButtonLevel>();
        button->Initialize(panelSoundPlayer);
        button->AddButtonOnClickEvent(this, [this, button] { OnLevelSelectionButtonPressed(button); });
        button->OnUnlockEffectComplete.Add(this, &UIPanelLevelSelection::OnUnlockingSequenceCompleted);
        levelSelectionButtons.emplace_back(button);
        buttonsInPanel.emplace_back(button);
    }
    // The wheel opens on the latest playable level. The selection is set without raising
    // OnLevelSelectionLevelSelected; the end of the first show does that.
    radialLayout->FocusOnElementInstantly(GetNextLeveToShow());
    SetNewSelectedButton(GetNextLeveToShow());
}

void UIPanelLevelSelection::Execute() {
    // The back key is ignored during a scroll made by the panel or an unlock, so it can't cut
    // either short.
    if (!WasBackReleased() || !IsAR() || !IsShowing() || IsVisuallyBusy()) return;
    if (GameManager::Instance()->HologramLevelController()->LoadLevelIndex() >= 1) buttonBack->SimulateClick();
}

void UIPanelLevelSelection::Dispose() {
    UIPanel::Dispose();
    radialLayout->OnInitializedComplete.RemoveAll(this);
    radialLayout->OnScrollComplete.RemoveAll(this);
    radialLayout->Dispose();
}

void UIPanelLevelSelection::ForceSelectLatestLevel() {
    // The event goes out even if this level was selected already, because SetNewSelectedButton
    // returns early in that case and raises nothing itself.
    const int latest = GetNextLeveToShow();
    radialLayout->FocusOnElementInstantly(latest);
    SetNewSelectedButton(latest);
    OnLevelSelectionLevelSelected(latest);
}

// Showing and hiding

// The base comes last, since an instant show completes inside it and must find all of this done.
void UIPanelLevelSelection::OnShowPanelStartedAction() {
    // Input stays off until the show completes or, when a level is being unlocked, until
    // OnUnlockingSequenceCompleted.
    TogglePanelInput(false);
    radialLayout->FocusOnElementInstantly(currentSelectedButtonLevel);
    // The last hide may have caught the wheel between two levels.
    radialLayout->FocusOnElementInstantlyNormally(currentSelectedButtonLevel);
    isAnimating = false;
    for (UIPanelButtonLevel* button : levelSelectionButtons) button->HandleButtonAboutToShow();
    // With 3 levels completed, GetNextLeveToShow gives 4. If the panel has shown 3 so far, the
    // total becomes 4 and the sequence is armed. The total must rise before the wheel turns, or
    // the scroll's end at 4 would be sent back to 3.
    if (GetNextLeveToShow() > totalLevelsUnlocked) {
        totalLevelsUnlocked = GetNextLeveToShow();
        isInUnlockSequence = true;
    }
    UIPanel::OnShowPanelStartedAction();
}

void UIPanelLevelSelection::OnShowPanelCompleteAction() {
    radialLayout->UpdateElementsScreenState();
    sameLevelSelectedEventSent = false;
    // The flag also survives a hide that interrupts the turn, so the next show takes the sequence
    // up again from here.
    if (isInUnlockSequence) {
        FocusOnLatestLevelButton();
        return;
    }
    TogglePanelInput(true);
    OnLevelSelectionLevelSelected(currentSelectedButtonLevel);
}

void UIPanelLevelSelection::OnHidePanelStartedAction() {
    UIPanel::OnHidePanelStartedAction();
    for (UIPanelButtonLevel* button : levelSelectionButtons) button->HandleButtonAboutToHide();
}

void UIPanelLevelSelection::OnHidePanelCompleteAction() {
    if (radialLayout->IsScrolling()) radialLayout->FocusOnElementInstantly(currentSelectedButtonLevel);
    isAnimating = false;
}

// Choosing

void UIPanelLevelSelection::OnRadialLayoutScrollComplete(int levelIndex) {
    // Beyond the latest unlocked level the wheel turns back. That second scroll ends here again,
    // this time within the limit.
    if (levelIndex > totalLevelsUnlocked) {
        FocusOnElement(totalLevelsUnlocked);
        return;
    }
    if (!IsShowing()) return;

    // Selecting first lets HandleButtonUnlock search for the new number. It also makes the
    // comparison below come out equal, so the selection is announced by
    // OnUnlockingSequenceCompleted and not a second time here.
    if (isInUnlockSequence) {
        SetNewSelectedButton(levelIndex);
        HandleButtonUnlock();
    }
    isAnimating = false;
    if (levelIndex == currentSelectedButtonLevel) {
        RefreshButtons();
    } else {
        SetNewSelectedButton(levelIndex);
        OnLevelSelectionLevelSelected(levelIndex);
    }
}

void UIPanelLevelSelection::OnLevelSelectionButtonPressed(const UIPanelButtonLevel* button) {
    if (!button->IsSelectable()) return;

    // The exchange runs only for the selected level. Its first press raises OnSameLevelSelected; a
    // further press merely focuses the level again, until a new selection or a completed show
    // resets the flag.
    if (button->LevelIndex() == currentSelectedButtonLevel && !std::exchange(sameLevelSelectedEventSent, true)) {
        OnSameLevelSelected(currentSelectedButtonLevel);
    } else {
        FocusOnElement(button->LevelIndex());
    }
}

void UIPanelLevelSelection::HandleOnBackButtonClicked() {
    HidePanel(false);
    OnButtonBackClicked();
}

void UIPanelLevelSelection::HandleButtonUnlock() {
    buttonBack->ToggleButtonInteractable(false);

    // An element off the screen may still carry the same number.
    const auto unlocked = std::ranges::find_if(levelSelectionButtons, [this](const UIPanelButtonLevel* button) {
        return button->LevelIndex() == currentSelectedButtonLevel &&
               button->Object()->Get<DynamicRadialElement>()->IsOnScreen();
    });
    // With no matching button on the screen there is no effect to wait for, so the sequence is
    // completed directly and input doesn't stay locked.
    unlocked != levelSelectionButtons.end() ? (*unlocked)->PlayUnlockEffect() : OnUnlockingSequenceCompleted();
}

void UIPanelLevelSelection::OnUnlockingSequenceCompleted() {
    isInUnlockSequence = false;
    isAnimating = false;
    if (!IsShowing()) return;  // the next showing announces the selection

    TogglePanelInput(true);
    OnUnlockingSequenceFinished();
    OnLevelSelectionLevelSelected(currentSelectedButtonLevel);
}

int UIPanelLevelSelection::GetNextLeveToShow() const {
    // Levels count from 1. With 10 levels, 0 completed gives 1, 3 gives 4, and 10 is clamped to 9
    // and gives 10, so the result never passes the last level.
    return Math::Clamp(RuntimeDataManager::GetLastLevelCompleted(), 0, levelCount - 1) + 1;
}

void UIPanelLevelSelection::SetNewSelectedButton(int levelIndex) {
    // The exchange stores the new level and compares the old one in a single step; an unchanged
    // selection needs no refresh.
    if (std::exchange(currentSelectedButtonLevel, levelIndex) == levelIndex) return;
    sameLevelSelectedEventSent = false;
    RefreshButtons();
}

void UIPanelLevelSelection::RefreshButtons() {
    for (UIPanelButtonLevel* button : levelSelectionButtons) {
        button->SetSelectedLevel(currentSelectedButtonLevel);
        button->RefreshButtonState();
    }
}

void UIPanelLevelSelection::FocusOnElement(int index) {
    // Set before the wheel is told to move, because the end of the scroll clears it.
    isAnimating = true;
    radialLayout->FocusOnElement(index);
}

void UIPanelLevelSelection::TogglePanelInput(bool toggle) {
    radialLayout->ToggleInput(toggle);
    TogglePanelButtonInput(toggle);
    for (UIPanelButtonLevel* button : levelSelectionButtons) toggle ? button->AllowInput() : button->DisallowInput();
}
