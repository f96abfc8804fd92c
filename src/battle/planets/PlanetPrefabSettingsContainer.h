#pragma once

#include <vector>

#include "battle/planets/PlanetType.h"
#include "engine/content/Asset.h"
#include "engine/scene/SceneObject.h"

class Planet;
class PlanetSpawner;

struct PlanetPrefabSettings {
    void Declare(Fields& fields);

    PlanetType planetType = PlanetType::None;
    Template<Planet> planet;
};

// The templates that planets, and the spawners before them, are made from.
class PlanetPrefabSettingsContainer final : public Asset {
public:
    void Declare(Fields& fields) override;

    const Template<PlanetSpawner>& PlanetSpawnerPrefab() const { return planetSpawnerPrefab; }
    // Empty for a type without an entry.
    Template<Planet> GetPlanetPrefab(PlanetType planetType) const;

private:
    Template<PlanetSpawner> planetSpawnerPrefab;
    std::vector<PlanetPrefabSettings> planetPrefabSettings;
};
