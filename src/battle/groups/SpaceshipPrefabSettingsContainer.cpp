/*
 * Reads the group template and the per-player ship templates from content, and looks up a ship
 * template by player.
 */
#include "battle/groups/SpaceshipPrefabSettingsContainer.h"

#include "battle/groups/Spaceship.h"
#include "battle/groups/SpaceshipGroup.h"
#include "battle/players/PerPlayer.h"
#include "engine/content/Fields.h"

void SpaceshipPrefabSettingsContainer::SpaceshipPrefabSettings::Declare(Fields& fields) {
    fields.Required("playerName", playerName);
    fields.Add("spaceshipPrefab", spaceshipPrefab);
}

void SpaceshipPrefabSettingsContainer::Declare(Fields& fields) {
    fields.Add("spaceshipGroupPrefab", spaceshipGroupPrefab);
    fields.Add("spaceshipPrefabSettings", spaceshipPrefabSettings);
    fields.Check("spaceshipPrefabSettings", [&] { return FindMissingPlayer(spaceshipPrefabSettings); });
}

Template<Spaceship> SpaceshipPrefabSettingsContainer::GetSpaceshipPrefab(PlayerName playerName) const {
    const SpaceshipPrefabSettings* entry = FindPlayerEntry(spaceshipPrefabSettings, playerName);
    // Without an entry the caller gets an empty template, so the lookup itself never dereferences
    // null.
    return entry ? entry->spaceshipPrefab : Template<Spaceship>();
}
