#pragma once

#include "foundation/data/GameCompletionData.h"

// The game scene's copy of the completion record: loaded once, and written back whole after each win.
class GameCompletionTracker {
public:
    void Initialize();

    bool IsLevelCompleted(int levelIndex) const { return gameCompletionData.IsLevelCompleted(levelIndex); }
    // Records a win. `levelCompleted` says that it took no reinforcements; on Android a win counts either way.
    void SaveLevelCompletionDataForLevel(int levelIndex, bool levelCompleted);

private:
    GameCompletionData gameCompletionData;
};
