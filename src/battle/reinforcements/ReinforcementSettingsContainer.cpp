/*
 * Ties the members to their names in the content and finds an owner's spawn point by a plain
 * search.
 */
#include "battle/reinforcements/ReinforcementSettingsContainer.h"

#include "battle/reinforcements/ReinforcementSpawnPoint.h"
#include "engine/content/Fields.h"

void ReinforcementSettingsContainer::SpawnPointPrefabSettings::Declare(Fields& fields) {
    // Required, because the lookup goes by this name.
    fields.Required("playerName", playerName);
    fields.Add("spawnPoint", spawnPoint);
}

void ReinforcementSettingsContainer::Declare(Fields& fields) {
    fields.Add("spawnPointPrefabSettings", spawnPointPrefabSettings);
    fields.Add("cooldownDuration", cooldownDuration);
    fields.Add("timeToArrive", timeToArrive);
    fields.Add("unitsRatio", unitsRatio);
}

Template<ReinforcementSpawnPoint> ReinforcementSettingsContainer::GetReinforcementSpawnPointPrefab(
    PlayerName playerName) const {
    for (const SpawnPointPrefabSettings& entry : spawnPointPrefabSettings) {
        // The first match wins, so a second entry for the same player has no effect.
        if (entry.playerName == playerName) return entry.spawnPoint;
    }
    // CreateSpawnPoint instantiates the result unchecked, so it relies on an entry for each owner.
    return {};
}
