#pragma once

#include <memory>
#include <string>
#include <vector>

namespace VX::Level::Data {

class Level;
class LevelData;

// The catalogue of the campaign: the levels in content/levels, counted from 1.
class LevelDataManager {
public:
    static constexpr const char* LevelsFolder = "levels";

    // Sorted by index.
    static std::vector<std::shared_ptr<Level>> LoadLevels();
    static int CompareLevelsByIndex(const Level* a, const Level* b);
    // What keeps the files in content/levels from being the levels 1 to N, N at least 1, each in one file, each worded
    // "file:line: field: what is wrong". The start-up check runs it, so that no stored progress can lead to a missing
    // level. A file that cannot be loaded at all is left to the rest of that check.
    static std::vector<std::string> FindCatalogueMistakes();

    void Initialize() { levels = LoadLevels(); }

    int CountLevels() const { return static_cast<int>(levels.size()); }
    // A new, independent record at every call; null when no level has that index.
    std::shared_ptr<LevelData> GetLevelData(int levelIndex) const;

private:
    std::vector<std::shared_ptr<Level>> levels;
};

}  // namespace VX::Level::Data
