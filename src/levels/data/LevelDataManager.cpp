#include "levels/data/LevelDataManager.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "levels/data/Level.h"

namespace VX::Level::Data {

std::vector<std::shared_ptr<Level>> LevelDataManager::LoadLevels() {
    auto levels = Content::LoadAll<Level>("levels");
    std::ranges::stable_sort(levels,
                             [](const auto& a, const auto& b) { return CompareLevelsByIndex(a.get(), b.get()) < 0; });
    return levels;
}

int LevelDataManager::CompareLevelsByIndex(const Level* a, const Level* b) {
    if (a->LevelIndex() == b->LevelIndex()) return 0;
    return a->LevelIndex() > b->LevelIndex() ? 1 : -1;
}

std::shared_ptr<LevelData> LevelDataManager::GetLevelData(int levelIndex) const {
    const auto found = std::ranges::find(levels, levelIndex, &Level::LevelIndex);
    return found == levels.end() ? nullptr : (*found)->GetData();
}

}  // namespace VX::Level::Data
