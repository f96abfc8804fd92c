/*
 * Declares an asset that holds the template for ship groups and a list that pairs players with
 * ship templates.
 */
#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/SceneObject.h"
#include "foundation/settings/PlayerName.h"

class Spaceship;
class SpaceshipGroup;

// The template of a group, and of each player's ships.
class SpaceshipPrefabSettingsContainer final : public Asset {
public:
    struct SpaceshipPrefabSettings {
        void Declare(Fields& fields);

        PlayerName playerName = PlayerName::None;
        Template<Spaceship> spaceshipPrefab;
    };

    void Declare(Fields& fields) override;

    const Template<SpaceshipGroup>& SpaceshipGroupPrefab() const { return spaceshipGroupPrefab; }
    // Returned by value, unlike the group's template, because a player without an entry leaves
    // nothing to refer to.
    Template<Spaceship> GetSpaceshipPrefab(PlayerName playerName) const;

private:
    Template<SpaceshipGroup> spaceshipGroupPrefab;
    std::vector<SpaceshipPrefabSettings> spaceshipPrefabSettings;
};
