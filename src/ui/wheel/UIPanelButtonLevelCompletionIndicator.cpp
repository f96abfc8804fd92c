/*
 * The badge has two looks, one for a completed level and one for a level that can still be
 * completed. SetIconForLevel hides the current look, then picks and shows the next, while an ad
 * reward can hide the second look in between. The pending reward is remembered from RegisterEvents
 * until UnregisterEvents, so later refreshes respect it too.
 */
#include "ui/wheel/UIPanelButtonLevelCompletionIndicator.h"

#include "engine/content/Fields.h"
#include "engine/core/Application.h"
#include "flow/GameManager.h"
#include "foundation/data/GameCompletionTracker.h"
#include "framework/ads/AdsController.h"
#include "platform/Device.h"

using enum UIPanelButtonLevelCompletionStateType;
using ZQ::Ads::AdsController;

namespace {

// The objects of a look are optional, so a null one is skipped.
void SetActive(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void UIPanelButtonLevelCompletionIndicator::CompletionIndicatorConfig::Declare(Fields& fields) {
    fields.Optional("objToEnable", objToEnable);
    fields.Optional("objToEnableWhenSelected", objToEnableWhenSelected);
    fields.Optional("objToDisableWhenSelected", objToDisableWhenSelected);
}

void UIPanelButtonLevelCompletionIndicator::Initialize(const CompletionIndicatorConfig& completionAchieved,
                                                       const CompletionIndicatorConfig& completionAchievable) {
    achievedConfig = completionAchieved;
    // Hide works on currentConfig, which therefore needs a look before the first level is set.
    currentConfig = achievableConfig = completionAchievable;
    // The editor counts as a tracking platform as well, so the badge also works there.
    completionTrackingActive =
        Device::Identity() == PlatformIdentity::IOS || Device::Identity() == PlatformIdentity::Editor;
}

void UIPanelButtonLevelCompletionIndicator::RegisterEvents() {
    if (!completionTrackingActive) return;
    // Removing first keeps a repeated call from adding the handler twice.
    AdsController::Instance()->AdRewardReceived.RemoveAll(this);
    AdsController::Instance()->AdRewardReceived.Add(this, &UIPanelButtonLevelCompletionIndicator::OnRewardPending);
}

void UIPanelButtonLevelCompletionIndicator::UnregisterEvents() {
    hasRewardPending = false;
    if (completionTrackingActive && !Application::IsQuitting())
        AdsController::Instance()->AdRewardReceived.RemoveAll(this);
}

void UIPanelButtonLevelCompletionIndicator::SetIconForLevel(int levelIndex, bool isUnlocked, bool isSelectedLevel) {
    if (!completionTrackingActive) return;
    // The old look must go before currentConfig changes, or its objects would stay on.
    Hide();
    if (!isUnlocked) return;

    const bool isCompleted = GameManager::Instance()->GameCompletionTracker()->IsLevelCompleted(levelIndex);
    currentLevelCompletionState = isCompleted ? Achieved : Achievable;
    // A completed level shows its badge whether selected or not. An uncompleted one needs to be
    // selected, with no reward pending.
    if (!isCompleted && (!isSelectedLevel || hasRewardPending)) return;

    currentConfig = isCompleted ? achievedConfig : achievableConfig;
    SetActive(currentConfig.objToEnable, true);
    SetActive(currentConfig.objToDisableWhenSelected, false);
    if (isSelectedLevel) SetActive(currentConfig.objToEnableWhenSelected, true);
}

void UIPanelButtonLevelCompletionIndicator::Hide() const {
    SetActive(currentConfig.objToEnableWhenSelected, false);
    SetActive(currentConfig.objToEnable, false);
}

void UIPanelButtonLevelCompletionIndicator::OnRewardPending() {
    hasRewardPending = true;
    // A reward does not undo a completion, so the achieved badge stays.
    if (currentLevelCompletionState != Achieved) Hide();
}
