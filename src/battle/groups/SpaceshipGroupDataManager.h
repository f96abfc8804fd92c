#pragma once

#include <memory>
#include <vector>

#include "battle/groups/SpaceshipGroupData.h"

// Holds the records of a level's live groups, in the order of their creation. Ids are never used twice. A search that
// finds nothing gives null.
class SpaceshipGroupDataManager {
public:
    const std::vector<std::shared_ptr<SpaceshipGroupData>>& SpaceshipGroupsData() const { return spaceshipGroupsData; }
    int SpaceshipGroupsDataCount() const { return static_cast<int>(spaceshipGroupsData.size()); }
    SpaceshipGroupData* GetSpaceshipGroupDataAtIndex(int index) const { return spaceshipGroupsData.at(index).get(); }
    SpaceshipGroupData* GetSpaceshipGroupData(int id) const;

    // The owner's newest group at that planet.
    SpaceshipGroupData* GetOwnerSpaceshipGroupData(PlayerName ownerName, int orbitingPlanetId) const;
    // All of the owner's groups, the newest first.
    std::vector<SpaceshipGroupData*> GetOwnerSpaceshipGroupData(PlayerName ownerName) const;
    int CountPopulation(PlayerName ownerName) const;

    // The new group has no ships yet.
    std::shared_ptr<SpaceshipGroupData> CreateSpaceshipGroupData(PlayerName ownerName, int orbitingPlanetId);
    void RemoveSpaceshipGroupData(const SpaceshipGroupData* group);

private:
    std::vector<std::shared_ptr<SpaceshipGroupData>> spaceshipGroupsData;
    int lastSpaceshipGroupId = 0;  // the id that the next group gets
};
