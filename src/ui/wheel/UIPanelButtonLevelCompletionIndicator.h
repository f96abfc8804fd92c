#pragma once

#include "engine/core/Ref.h"

class Fields;
class SceneObject;

enum class UIPanelButtonLevelCompletionStateType { Achievable, Achieved };

// The badge that says a level has been, or can still be, won without reinforcements. Only iOS keeps that record, so on
// other devices it does nothing.
class UIPanelButtonLevelCompletionIndicator final : public Tracked {
public:
    // One look of the badge. Each object is optional.
    struct CompletionIndicatorConfig {
        void Declare(Fields& fields);

        Ref<SceneObject> objToEnable;
        Ref<SceneObject> objToEnableWhenSelected;
        Ref<SceneObject> objToDisableWhenSelected;
    };

    void Initialize(const CompletionIndicatorConfig& completionAchieved,
                    const CompletionIndicatorConfig& completionAchievable);
    void RegisterEvents();
    void UnregisterEvents();
    void Dispose() { UnregisterEvents(); }

    void SetIconForLevel(int levelIndex, bool isUnlocked, bool isSelectedLevel);
    void Hide() const;

private:
    void OnRewardPending();

    CompletionIndicatorConfig achievedConfig;
    CompletionIndicatorConfig achievableConfig;
    CompletionIndicatorConfig currentConfig;
    UIPanelButtonLevelCompletionStateType currentLevelCompletionState =
        UIPanelButtonLevelCompletionStateType::Achievable;
    bool completionTrackingActive = false;
    bool hasRewardPending = false;
};
