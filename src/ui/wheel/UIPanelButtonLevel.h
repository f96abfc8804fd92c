#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "ui/buttons/UIPanelButton.h"
#include "ui/wheel/UIPanelButtonLevelCompletionIndicator.h"

class DynamicRadialElement;
class Text;
class UIPanelButtonLevelSelectionEffect;

enum class UIPanelButtonLevelStateType {
    Locked,
    Unlocked,
    Selected = 3,
    Separator,  // where the wheel passes from the last level to the first
};
ENUM_NAMES(UIPanelButtonLevelStateType, Locked, Unlocked, Selected, Separator)

// The button on an element of the level wheel. It shows whichever level its element stands for now, and names its
// object after it. The levels up to the one after the last win can be played.
class UIPanelButtonLevel final : public UIPanelButton {
public:
    struct ButtonState {
        void Declare(Fields& fields);

        UIPanelButtonLevelStateType state = UIPanelButtonLevelStateType::Locked;
        Ref<SceneObject> bgGameObject;  // shown in that state
    };

    Event<UIPanelButtonLevel*> OnUnlockEffectComplete;

    void Declare(Fields& fields) override;

    void Initialize(UIPanelSoundPlayer* soundPlayer) override;
    void Dispose() override;

    int LevelIndex() const { return levelIndex; }
    bool IsSelectable() const { return currentState != UIPanelButtonLevelStateType::Locked; }
    void UpdateButtonVisuals(int contentId);
    void RefreshButtonState();

    // The button looks selected, from its next refresh on, whenever it shows that level.
    void SetSelectedLevel(int level) { selectedLevel = level; }
    void MarkAsSelected() { SetSelectedLevel(levelIndex); }
    void MarkAsUnSelected() { SetSelectedLevel(0); }

    void ToggleButtonInteractable(bool on) override;
    void AllowInput();
    void DisallowInput();

    void ToggleButtonEffect(bool toggle);
    void PlayUnlockEffect();
    void HandleButtonAboutToShow() { completionIndicator.RegisterEvents(); }
    void HandleButtonAboutToHide() { completionIndicator.UnregisterEvents(); }

private:
    void OnButtonClickedAction() override;
    UIPanelButtonLevelStateType StateForLevelIndex() const;
    void SetButtonStateForLevelIndex();
    bool ListsEachStateOnce() const;

    std::vector<ButtonState> buttonStates;
    Ref<SceneObject> buttonBG;
    Ref<Text> buttonLevelText;
    UIPanelButtonLevelCompletionIndicator::CompletionIndicatorConfig completionAchievedConfig;
    UIPanelButtonLevelCompletionIndicator::CompletionIndicatorConfig completionAchievableConfig;
    Ref<DynamicRadialElement> scrollingListElement;
    Ref<UIPanelButtonLevelSelectionEffect> buttonEffect;

    UIPanelButtonLevelCompletionIndicator completionIndicator;
    UIPanelButtonLevelStateType currentState = UIPanelButtonLevelStateType::Locked;
    int levelIndex = 0;
    int selectedLevel = 0;
    int separatorIndex = 0;
    int lastLevelCompleted = 0;
    bool isInputAllowed = false;
};
