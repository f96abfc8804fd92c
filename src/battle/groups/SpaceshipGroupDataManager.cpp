/*
 * Creates, finds, sums and removes the records of groups. New records go to the end of the list,
 * and both searches by owner rest on that order to tell which group is newest. Records are shared,
 * so one taken off the list lives on while a view still holds it.
 */
#include "battle/groups/SpaceshipGroupDataManager.h"

#include <algorithm>

SpaceshipGroupData* SpaceshipGroupDataManager::GetSpaceshipGroupData(int id) const {
    const auto found = std::ranges::find(spaceshipGroupsData, id, &SpaceshipGroupData::Id);
    return found == spaceshipGroupsData.end() ? nullptr : found->get();
}

SpaceshipGroupData* SpaceshipGroupDataManager::GetOwnerSpaceshipGroupData(PlayerName ownerName,
                                                                          int orbitingPlanetId) const {
    SpaceshipGroupData* newest = nullptr;
    for (const auto& group : spaceshipGroupsData) {
        // There is no early exit: a later match is newer and replaces the earlier one.
        if (group->OwnerName() == ownerName && group->OrbitingPlanetId() == orbitingPlanetId) newest = group.get();
    }
    return newest;
}

std::vector<SpaceshipGroupData*> SpaceshipGroupDataManager::GetOwnerSpaceshipGroupData(PlayerName ownerName) const {
    std::vector<SpaceshipGroupData*> groups;
    for (const auto& group : spaceshipGroupsData) {
        if (group->OwnerName() == ownerName) groups.push_back(group.get());
    }
    std::ranges::reverse(groups);
    return groups;
}

int SpaceshipGroupDataManager::CountPopulation(PlayerName ownerName) const {
    int population = 0;
    for (const auto& group : spaceshipGroupsData) {
        if (group->OwnerName() == ownerName) population += group->Count();
    }
    return population;
}

std::shared_ptr<SpaceshipGroupData> SpaceshipGroupDataManager::CreateSpaceshipGroupData(PlayerName ownerName,
                                                                                        int orbitingPlanetId) {
    auto group = std::make_shared<SpaceshipGroupData>();
    ISpaceshipGroupDataSetter setter = group->Setter();
    // Takes the value before the increment: the first group gets 0, the next 1.
    setter.SetId(lastSpaceshipGroupId++);
    setter.SetOwnerName(ownerName);
    setter.SetOrbitingPlanetId(orbitingPlanetId);
    // Added once id, owner and planet are set, so no search meets a half-filled record.
    spaceshipGroupsData.push_back(group);
    return group;
}

void SpaceshipGroupDataManager::RemoveSpaceshipGroupData(const SpaceshipGroupData* group) {
    // The id is copied first, because erasing can release the last reference to group while other
    // records are still being compared.
    std::erase_if(spaceshipGroupsData, [id = group->Id()](const auto& listed) { return listed->Id() == id; });
}
