#pragma once

#include <memory>
#include <vector>

namespace VX::Level::Data {

class Level;
class LevelData;

// The catalogue of the campaign: the levels in content/levels, counted from 1.
class LevelDataManager {
public:
    // Sorted by index.
    static std::vector<std::shared_ptr<Level>> LoadLevels();
    static int CompareLevelsByIndex(const Level* a, const Level* b);

    void Initialize() { levels = LoadLevels(); }

    int CountLevels() const { return static_cast<int>(levels.size()); }
    // A new, independent record at every call; null when no level has that index.
    std::shared_ptr<LevelData> GetLevelData(int levelIndex) const;

private:
    std::vector<std::shared_ptr<Level>> levels;
};

}  // namespace VX::Level::Data
