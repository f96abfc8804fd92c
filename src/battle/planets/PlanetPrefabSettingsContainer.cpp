#include "battle/planets/PlanetPrefabSettingsContainer.h"

#include "battle/planets/Planet.h"
#include "battle/planets/PlanetSpawner.h"
#include "engine/content/Fields.h"

void PlanetPrefabSettings::Declare(Fields& fields) {
    fields.Required("planetType", planetType);
    fields.Add("planet", planet);
}

void PlanetPrefabSettingsContainer::Declare(Fields& fields) {
    fields.Add("planetSpawnerPrefab", planetSpawnerPrefab);
    fields.Add("planetPrefabSettings", planetPrefabSettings);
}

Template<Planet> PlanetPrefabSettingsContainer::GetPlanetPrefab(PlanetType planetType) const {
    for (const PlanetPrefabSettings& entry : planetPrefabSettings) {
        if (entry.planetType == planetType) return entry.planet;
    }
    return {};
}
