#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/SceneObject.h"
#include "foundation/settings/PlayerName.h"

class ReinforcementSpawnPoint;

// The tunables of reinforcements, and each owner's spawn point.
class ReinforcementSettingsContainer final : public Asset {
public:
    struct SpawnPointPrefabSettings {
        void Declare(Fields& fields);

        PlayerName playerName = PlayerName::None;
        Template<ReinforcementSpawnPoint> spawnPoint;
    };

    void Declare(Fields& fields) override;

    // Seconds from the delivery of a reward until the next is offered.
    int CooldownDuration() const { return cooldownDuration; }
    // For a quick battle's reward: the seconds until it arrives, and its share of the human's ships.
    int TimeToArrive() const { return timeToArrive; }
    float UnitsRatio() const { return unitsRatio; }

    // That of the owner's first entry; empty without one.
    Template<ReinforcementSpawnPoint> GetReinforcementSpawnPointPrefab(PlayerName playerName) const;

private:
    std::vector<SpawnPointPrefabSettings> spawnPointPrefabSettings;
    int cooldownDuration = 60;
    int timeToArrive = 6;
    float unitsRatio = 0.5f;
};
