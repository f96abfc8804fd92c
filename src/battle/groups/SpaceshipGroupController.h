#pragma once

#include <vector>

#include "battle/groups/SpaceshipGroupDataManager.h"
#include "battle/groups/SpaceshipGroupShootingController.h"
#include "battle/groups/SpaceshipPool.h"
#include "engine/core/Math.h"

class PlanetData;
class PlanetDataManager;
class SpaceshipGroup;
class SpaceshipGroupFXAndSFXManager;

// Owns the groups of the loaded level: makes them, sends them, lands or merges them, and discards one whose count
// reaches 0. A player's population is always the sum of its groups' counts.
class SpaceshipGroupController final : public Tracked {
public:
    void Initialize();
    void Execute();
    void Dispose();

    // The group has no ships until its creator writes the count. Writing 0 discards it at once.
    SpaceshipGroup* CreateSpaceshipGroup(PlayerName ownerName, int orbitingPlanetId, Vec3 position, Quat rotation);
    SpaceshipGroup* CreateSpaceshipGroup(const PlanetData* planetData);

    // A group always moves whole. Nothing happens when the player has none at the first planet.
    void MoveSpaceshipGroup(PlayerName playerName, int fromPlanetId, int toPlanetId);
    void MoveSpaceshipGroup(SpaceshipGroupData* spaceshipGroupData, int toPlanetId);

    SpaceshipGroup* GetSpaceshipGroup(const SpaceshipGroupData* spaceshipGroupData) const;  // null when discarded
    const SpaceshipGroupDataManager* Data() const { return &data; }
    ::SpaceshipPool* SpaceshipPool() { return &spaceshipPool; }

private:
    void PlanetData_OnTaskChanged(const PlanetData* planetData);
    void PlanetData_OnStatusChanged(const PlanetData* planetData);
    void SpaceshipGroup_OnMovedToPlanet(SpaceshipGroupData* spaceshipGroupData);
    void SpaceshipGroupData_OnCountChanged(SpaceshipGroupData* spaceshipGroupData);
    void FxAndSfxManagerWithDisposePending_OnAllFXComplete(SpaceshipGroupFXAndSFXManager* fxAndSFXManager);

    void LeaveOrbit(SpaceshipGroupData* spaceshipGroupData);
    void Redirect(SpaceshipGroupData* spaceshipGroupData, const PlanetData* deadPlanet);
    void MergeSpaceshipGroups(SpaceshipGroupData* primaryGroupData, SpaceshipGroupData* secondaryGroupData);
    void DiscardSpaceshipGroup(SpaceshipGroupData* spaceshipGroupData);

    const PlanetDataManager* planets = nullptr;
    SpaceshipGroupDataManager data;
    std::vector<Ref<SpaceshipGroup>> spaceshipGroups;
    std::vector<Ref<SpaceshipGroup>> groupsToLead;  // this frame's, since an arrival can discard any group
    std::vector<Ref<SpaceshipGroupFXAndSFXManager>> activeFxAndSfxManagersWithDisposePending;
    ::SpaceshipPool spaceshipPool;
    SpaceshipGroupShootingController shootingController;
    int spaceshipMaxCount = 0;
};
