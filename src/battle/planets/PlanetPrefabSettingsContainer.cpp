/*
 * Looks up the template for a type of planet in a list read from content, and checks that the list
 * covers every type but None.
 */
#include "battle/planets/PlanetPrefabSettingsContainer.h"

#include <fmt/core.h>

#include <string>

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
    // Quick battles draw from every planet type.
    fields.Check("planetPrefabSettings", [this]() -> std::string {
        for (const PlanetType type : EnumValues<PlanetType>()) {
            // An entry whose template is empty fails like a missing one. The check stops at the
            // first gap, so several gaps show up one after another.
            if (type != PlanetType::None && !GetPlanetPrefab(type))
                return fmt::format("{} has no template, but quick battles draw from every planet type", EnumName(type));
        }
        return {};
    });
}

// The first entry of a type wins, and later ones for the same type are ignored.
Template<Planet> PlanetPrefabSettingsContainer::GetPlanetPrefab(PlanetType planetType) const {
    for (const PlanetPrefabSettings& entry : planetPrefabSettings) {
        if (entry.planetType == planetType) return entry.planet;
    }
    return {};
}
