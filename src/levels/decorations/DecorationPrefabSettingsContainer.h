#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/SceneObject.h"
#include "levels/data/DecorationType.h"

class Decoration;

// The template of each type of decoration.
class DecorationPrefabSettingsContainer final : public Asset {
public:
    struct DecorationPrefabSettings {
        void Declare(Fields& fields);

        ::DecorationType DecorationType = ::DecorationType::None;
        Template<::Decoration> Decoration;
    };

    void Declare(Fields& fields) override;

    // That of the first entry of the type; empty without one.
    Template<Decoration> GetDecorationPrefab(DecorationType decorationType) const;

private:
    std::vector<DecorationPrefabSettings> decorationPrefabSettings;
};
