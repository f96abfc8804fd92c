/*
 * The element of the wheel reports a new index, and the button derives one state from it, the last
 * win and the selected level. That state then drives everything that shows: background, text,
 * click effect, completion badge and whether the button reacts. Changes to the win or the
 * selection do not redraw by themselves; they show at the next refresh or change of index.
 */
#include "ui/wheel/UIPanelButtonLevel.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/data/RuntimeDataManager.h"
#include "framework/haptics/HapticManager.h"
#include "levels/LevelController.h"
#include "ui/framework/UIPanelSoundPlayer.h"
#include "ui/wheel/DynamicRadialElement.h"
#include "ui/wheel/UIPanelButtonLevelSelectionEffect.h"

using enum UIPanelButtonLevelStateType;
using namespace ZQ::Haptics;

void UIPanelButtonLevel::ButtonState::Declare(Fields& fields) {
    fields.Required("state", state);
    fields.Add("bgGameObject", bgGameObject);
}

void UIPanelButtonLevel::Declare(Fields& fields) {
    UIPanelButton::Declare(fields);
    fields.Add("buttonStates", buttonStates);
    fields.Add("buttonBG", buttonBG);
    fields.Add("buttonLevelText", buttonLevelText);
    fields.Add("completionAchievedConfig", completionAchievedConfig);
    fields.Add("completionAchievableConfig", completionAchievableConfig);
    fields.Add("scrollingListElement", scrollingListElement);
    fields.Add("buttonEffect", buttonEffect);
    fields.Check(
        "buttonStates", [this] { return ListsEachStateOnce(); }, "must list each of the four states once");
}

// A state without an entry would leave the button with no background, and a second entry would
// make the choice of look ambiguous.
bool UIPanelButtonLevel::ListsEachStateOnce() const {
    return std::ranges::all_of(EnumValues<UIPanelButtonLevelStateType>(), [this](UIPanelButtonLevelStateType state) {
        return std::ranges::count(buttonStates, state, &ButtonState::state) == 1;
    });
}

void UIPanelButtonLevel::Initialize(UIPanelSoundPlayer* soundPlayer) {
    UIPanelButton::Initialize(soundPlayer);
    buttonEffect->OnUnlockComplete.Add(this, [this] { OnUnlockEffectComplete(this); });
    // The wheel has one place more than there are levels: with 50 levels, index 51 is the
    // separator.
    separatorIndex = LevelController::Current()->Data()->CountLevels() + 1;
    lastLevelCompleted = RuntimeDataManager::GetLastLevelCompleted();
    scrollingListElement->OnIndexUpdated.Add(this, &UIPanelButtonLevel::UpdateButtonVisuals);
    completionIndicator.Initialize(completionAchievedConfig, completionAchievableConfig);
    // This comes last because the state depends on the separator, the last win and the badge set
    // up above.
    UpdateButtonVisuals(scrollingListElement->Index());
}

void UIPanelButtonLevel::Dispose() {
    UIPanelButton::Dispose();
    buttonEffect->OnUnlockComplete.RemoveAll(this);
    scrollingListElement->OnIndexUpdated.RemoveAll(this);
    completionIndicator.Dispose();
}

void UIPanelButtonLevel::UpdateButtonVisuals(int contentId) {
    // An unchanged index ends here, so a new win needs RefreshButtonState to show.
    if (std::exchange(levelIndex, contentId) == contentId) return;

    buttonLevelText->SetText(std::to_string(levelIndex));
    Object()->SetName("Level" + std::to_string(levelIndex));
    SetButtonStateForLevelIndex();
}

void UIPanelButtonLevel::RefreshButtonState() {
    lastLevelCompleted = RuntimeDataManager::GetLastLevelCompleted();
    SetButtonStateForLevelIndex();
}

UIPanelButtonLevelStateType UIPanelButtonLevel::StateForLevelIndex() const {
    // The separator is tested first, since its index is past the last level and would otherwise
    // mostly count as locked. With level 7 won last, level 8 passes (7 > 7 is false) and level 9
    // is locked (8 > 7). Level 1 is open without a win, and a locked level stays locked even when
    // selected.
    if (levelIndex == separatorIndex) return Separator;
    if (levelIndex > 1 && levelIndex - 1 > lastLevelCompleted) return Locked;
    return levelIndex == selectedLevel ? Selected : Unlocked;
}

void UIPanelButtonLevel::SetButtonStateForLevelIndex() {
    currentState = StateForLevelIndex();
    // The base version is called because the override ignores a separator, and a button that has
    // just become one must be switched off.
    UIPanelButton::ToggleButtonInteractable(isInputAllowed && currentState != Separator);
    buttonBG->SetActive(currentState != Separator);
    for (const ButtonState& look : buttonStates) look.bgGameObject->SetActive(look.state == currentState);

    const bool isPlayable = currentState == Unlocked || currentState == Selected;
    ToggleButtonEffect(isPlayable);
    buttonLevelText->Object()->SetActive(isPlayable);
    completionIndicator.SetIconForLevel(levelIndex, isPlayable, currentState == Selected);
}

void UIPanelButtonLevel::ToggleButtonInteractable(bool on) {
    // A separator stays off whatever the caller asks, and other buttons cannot be switched on
    // while input is disallowed.
    if (currentState != Separator) UIPanelButton::ToggleButtonInteractable(on && isInputAllowed);
}

void UIPanelButtonLevel::AllowInput() {
    isInputAllowed = true;
    ToggleButtonInteractable(true);
}

void UIPanelButtonLevel::DisallowInput() {
    isInputAllowed = false;
    UIPanelButton::ToggleButtonInteractable(false);
}

void UIPanelButtonLevel::ToggleButtonEffect(bool toggle) { buttonEffect->SetCanPlayActivatedEffect(toggle); }

void UIPanelButtonLevel::PlayUnlockEffect() { buttonEffect->PlayUnlockEffect(); }

void UIPanelButtonLevel::OnButtonClickedAction() {
    // Locked buttons stay interactable, so a tap on one arrives here and gets the failure haptic
    // and sound.
    HapticManager::Notification(IsSelectable() ? NotificationFeedback::Success : NotificationFeedback::Error);
    IsSelectable() ? buttonSoundPlayer->PlayButtonPressedSound() : buttonSoundPlayer->PlayButtonPressedFailedSound();
}
