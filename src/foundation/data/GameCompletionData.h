#pragma once

#include <algorithm>
#include <vector>

// The levels that the player has won.
struct GameCompletionData {
    bool IsLevelCompleted(int levelIndex) const {
        return std::find(CompletedLevels.begin(), CompletedLevels.end(), levelIndex) != CompletedLevels.end();
    }

    std::vector<int> CompletedLevels;  // one index for each win, so with repeats; a quick battle is -1
};
