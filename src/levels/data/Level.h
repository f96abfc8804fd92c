#pragma once

#include <memory>

#include "engine/content/Asset.h"
#include "levels/data/LevelData.h"

namespace VX::Level::Data {

// An authored level; docs/levels.md describes its file. Playing it never changes it.
class Level final : public Asset {
public:
    void Declare(Fields& fields) override;

    int LevelIndex() const { return data.LevelIndex(); }
    // A new, independent record at every call.
    std::shared_ptr<LevelData> GetData() const { return LevelDataExtensions::Copy(&data); }
    void CopyCustomSettings(const Level* level) { data.customAISettings = level->data.customAISettings; }

private:
    LevelData data;
};

}  // namespace VX::Level::Data
