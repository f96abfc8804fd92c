/*
 * Loads the list of won levels once and saves it whole after an addition, so Initialize must run
 * before the first save, or the stored list would be overwritten.
 */
#include "foundation/data/GameCompletionTracker.h"

#include "foundation/data/RuntimeDataManager.h"
#include "platform/Device.h"

void GameCompletionTracker::Initialize() { gameCompletionData = RuntimeDataManager::GetGameCompletionData(); }

void GameCompletionTracker::SaveLevelCompletionDataForLevel(int levelIndex, bool levelCompleted) {
    const bool countsEveryWin = Device::Identity() == PlatformIdentity::Android;
    // Off Android, a win with reinforcements is dropped unless the level is already listed; then
    // it adds a repeat.
    if (!countsEveryWin && !levelCompleted && !IsLevelCompleted(levelIndex)) return;

    gameCompletionData.CompletedLevels.push_back(levelIndex);
    RuntimeDataManager::SaveGameCompletionData(gameCompletionData);
}
