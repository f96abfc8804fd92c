#pragma once

#include <memory>

#include "engine/content/Asset.h"
#include "levels/data/LevelData.h"

struct Node;

namespace VX::Level::Data {

// An authored level; docs/levels.md describes its file. Playing it never changes it.
class Level final : public Asset {
public:
    void Declare(Fields& fields) override;

    int LevelIndex() const { return data.LevelIndex(); }
    // A new, independent record at every call.
    std::shared_ptr<LevelData> GetData() const;
    void CopyCustomSettings(const Level* level) { opponents = level->opponents; }

private:
    // The level's own choice of behaviours, by their names in settings/ai: {Player_2: Cautious}
    struct Opponents {
        static Opponents FromNode(const Node& node);

        std::shared_ptr<OAISettings> customAISettings;
    };

    LevelData data;
    Opponents opponents;
};

}  // namespace VX::Level::Data
