/*
 * Holds the writes to a planet's record that need more than a plain assignment: lists without
 * duplicates, and an owner change that reports both names.
 */
#include "battle/planets/PlanetData.h"

#include <algorithm>

#include "battle/groups/SpaceshipGroupData.h"

bool PlanetData::TasksContains(PlanetTask::Name task) const { return std::ranges::count(tasks, task) > 0; }

void IPlanetDataSetter::SetOwnerName(PlayerName value) {
    // Copied before the write replaces it. If a handler turns a change from first to second owner
    // into a third, the inner call reports second to third, then this one first to third.
    const PlayerName former = record.ownerName;
    Write(record.ownerName, value, record.OnOwnerNameChanged);
    // A handler may have written yet another owner.
    record.OnOwnerNameChangedDetailed(former, record.ownerName);
}

void IPlanetDataSetter::OrbitingSpaceshipGroupsAdd(SpaceshipGroupData* group) {
    const auto added = group->shared_from_this();
    if (std::ranges::count(record.orbitingSpaceshipGroups, added) > 0) return;

    record.orbitingSpaceshipGroups.push_back(added);
    record.OnOrbitingSpaceshipGroupsChanged();
    record.OnOrbitingSpaceshipGroupsAdded(group);
}

void IPlanetDataSetter::OrbitingSpaceshipGroupsRemove(SpaceshipGroupData* group) {
    // This reference keeps the group alive through both events, even if the list held the last
    // other one.
    const auto removed = group->shared_from_this();
    if (std::erase(record.orbitingSpaceshipGroups, removed) == 0) return;

    record.OnOrbitingSpaceshipGroupsChanged();
    record.OnOrbitingSpaceshipGroupsRemoved(group);
}

void IPlanetDataSetter::TasksAdd(PlanetTask::Name task) {
    if (record.TasksContains(task)) return;

    record.tasks.push_back(task);
    record.OnTaskChanged(task, true);
}

void IPlanetDataSetter::TasksRemove(PlanetTask::Name task) {
    if (std::erase(record.tasks, task) > 0) record.OnTaskChanged(task, false);
}
