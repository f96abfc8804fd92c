/*
 * Steps the stored quick-battle difficulty down or up as battles are started and won.
 * RegisterAttempt counts starts and RegisterVictory counts wins, each against a threshold from the
 * manager, and neither does anything unless the difficulty adapts. No state is held here: a
 * State() is a thin view of the stored settings, so what one view writes, another reads at once.
 */
#include "levels/generator/LevelCreatorConfigurationController.h"

#include "foundation/settings/SettingsConnector.h"
#include "framework/adapters/VXAnalytics.h"
#include "levels/generator/LevelCreatorConfigurationManager.h"
#include "levels/generator/LevelCreatorConfigurationStateData.h"

namespace VX::Level::Data::Creator::Configuration {
namespace {

const LevelCreatorConfigurationManager* Manager() {
    return SettingsConnector::Instance()->LevelCreatorConfigurationManager();
}

LevelCreatorConfigurationStateData State() { return LevelCreatorConfigurationStateData(Manager()); }

void SetCurrentConfigurationIndex(int index) { State().SetCurrentConfigurationIndex(Manager()->LimitIndex(index)); }

void ResetVictoriesAndAttemptsCount() {
    State().SetVictoriesCount(0);
    State().SetAttemptCount(0);
}

// It is also sent when the end of the list kept the index where it was.
void LogAnalyticsDifficultyLevelChangedEvent() {
    VXAnalytics::LogQuickBattleDifficultyLevelChangedEvent(State().CurrentConfigurationIndex(), false,
                                                           State().AdaptiveDifficultyEnabled());
}

}  // namespace

const LevelCreatorConfiguration* LevelCreatorConfigurationController::GetCurrentConfiguration() {
    return Manager()->GetConfiguration(CurrentConfigurationIndex());
}

int LevelCreatorConfigurationController::CurrentConfigurationIndex() { return State().CurrentConfigurationIndex(); }

int LevelCreatorConfigurationController::LastConfigurationIndex() { return State().LastConfigurationIndex(); }

bool LevelCreatorConfigurationController::AdaptiveDifficultyEnabled() { return State().AdaptiveDifficultyEnabled(); }

void LevelCreatorConfigurationController::SetAdaptiveDifficultyEnabled(bool enabled) {
    State().SetAdaptiveDifficultyEnabled(enabled);
    // Settles on the difficulty in force. The counts and a pending fall-back are dropped, so none
    // of them carries over when adapting is turned on again.
    if (!enabled) ForceSetCurrentConfigurationIndex(CurrentConfigurationIndex());
}

void LevelCreatorConfigurationController::ForceSetCurrentConfigurationIndex(int index) {
    State().SetHasFallenBack(false);
    ResetVictoriesAndAttemptsCount();
    SetCurrentConfigurationIndex(index);
    // Reads the index back instead of taking the argument, so that the limited value is stored
    // here too.
    State().SetLastConfigurationIndex(CurrentConfigurationIndex());
}

void LevelCreatorConfigurationController::RegisterAttempt() {
    LevelCreatorConfigurationStateData state = State();
    if (!state.AdaptiveDifficultyEnabled()) return;

    // The battle that lowered the difficulty was not won before this one started, so the lower
    // index stands and this battle counts as the first attempt at it.
    if (state.HasFallenBack()) {
        state.SetHasFallenBack(false);
        ResetVictoriesAndAttemptsCount();
    }
    state.SetAttemptCount(state.AttemptCount() + 1);
    // Must come before the index is lowered below, because RegisterVictory returns to this value
    // if this battle is won.
    state.SetLastConfigurationIndex(state.CurrentConfigurationIndex());
    // With a threshold of 3, the third start without a win takes index 4 to 3 while the last index
    // stays 4. A threshold of 0 acts like 1, as the count is at least 1 here.
    if (state.AttemptCount() < Manager()->AttemptsToFallbackIndex()) return;

    state.SetHasFallenBack(true);
    SetCurrentConfigurationIndex(state.CurrentConfigurationIndex() - 1);
    LogAnalyticsDifficultyLevelChangedEvent();
}

void LevelCreatorConfigurationController::RegisterVictory() {
    LevelCreatorConfigurationStateData state = State();
    if (!state.AdaptiveDifficultyEnabled()) return;

    // Wins need not come in a row: a lost battle leaves this count alone until a fall-back is
    // confirmed.
    state.SetVictoriesCount(state.VictoriesCount() + 1);
    state.SetAttemptCount(0);
    // The battle just won was still played at the last index, so that one is restored before a
    // step up is worked out. After a fall from 4 to 3, this win brings back 4, and if it also
    // completes the wins needed, the result is 5.
    if (state.HasFallenBack()) {
        state.SetHasFallenBack(false);
        SetCurrentConfigurationIndex(state.LastConfigurationIndex());
    }
    if (state.VictoriesCount() < Manager()->VictoriesToAdvanceIndex()) return;

    SetCurrentConfigurationIndex(state.CurrentConfigurationIndex() + 1);
    ResetVictoriesAndAttemptsCount();
    LogAnalyticsDifficultyLevelChangedEvent();
}

}  // namespace VX::Level::Data::Creator::Configuration
