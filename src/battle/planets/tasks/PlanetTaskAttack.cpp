/*
 * Keeps one countdown for each group in orbit and reports a group's index whenever its countdown
 * has run out. The countdowns match the orbit list by position, so any change of that list throws
 * them all away and, if several groups remain, starts them anew. A report can cause such a change
 * in the middle of Execute, which groupsHaveChanged then brings to an end.
 */
#include "battle/planets/tasks/PlanetTaskAttack.h"

#include <utility>

#include "battle/groups/SpaceshipGroupData.h"
#include "battle/planets/Planet.h"
#include "battle/planets/PlanetDataExtensions.h"
#include "battle/planets/tasks/PlanetTasksSettings.h"
#include "engine/core/Time.h"

PlanetTaskAttack::PlanetTaskAttack(const PlanetTasksSettings& settings)
    : attackTimeBase(settings.AttackTimeBase()),
      attackTimeMaxGain(settings.AttackTimeMaxGain()),
      attackTimeSpaceshipsFactor(settings.AttackTimeSpaceshipsFactor()) {}

void PlanetTaskAttack::StartTask(Planet* taskPlanet) {
    // The base call stores the planet, which the lines below need.
    PlanetTask::StartTask(taskPlanet);
    planet->Data()->OnOrbitingSpaceshipGroupsChanged.Add(this,
                                                         &PlanetTaskAttack::Data_OnOrbitingSpaceshipGroupsChanged);
    StoreGroupsInformation();
}

void PlanetTaskAttack::StopTask() {
    ClearGroupsInformation();
    // Has to come before the base call, which clears the planet. The test allows a stop without a
    // start, or a second stop.
    if (planet) planet->Data()->OnOrbitingSpaceshipGroupsChanged.RemoveAll(this);
    PlanetTask::StopTask();
}

void PlanetTaskAttack::Execute() {
    for (int index = static_cast<int>(groupAttackTimes.size()) - 1; index >= 0; --index) {
        ExecuteGroupAttack(index);
        // The loss of a group's last ship changes the orbit list, and with it the meaning of the indices.
        if (std::exchange(groupsHaveChanged, false)) return;
    }
}

void PlanetTaskAttack::ExecuteGroupAttack(int index) {
    if (groupAttackTimes[index] > 0) {
        groupAttackTimes[index] -= Time::DeltaTime();
        return;
    }
    // The countdown is restarted before the report, because a listener may change the orbit list
    // and so empty this vector.
    groupAttackTimes[index] = GetGroupAttackTime(index);
    RaiseOnTaskUpdated(index);
}

float PlanetTaskAttack::GetGroupAttackTime(int index) const {
    const auto& groups = planet->Data()->OrbitingSpaceshipGroups();
    int totalCount = 0;
    for (const auto& group : groups) totalCount += group->Count();

    const float invertedTotal = 1 / static_cast<float>(totalCount);
    const float gain =
        attackTimeMaxGain * static_cast<float>(groups[index]->Count()) * static_cast<float>(groups.size());
    return (attackTimeBase + invertedTotal * gain) * std::sqrt(invertedTotal * attackTimeSpaceshipsFactor);
}

void PlanetTaskAttack::StoreGroupsInformation() {
    for (int index = 0; index < planet->Data()->OrbitingSpaceshipGroupsCount(); ++index) {
        groupAttackTimes.push_back(GetGroupAttackTime(index));
    }
}

void PlanetTaskAttack::ClearGroupsInformation() {
    // When set between two frames, the flag also cuts the next round short after its first
    // countdown.
    groupsHaveChanged = true;
    groupAttackTimes.clear();
}

void PlanetTaskAttack::Data_OnOrbitingSpaceshipGroupsChanged() {
    // A stopped task has no planet left to read.
    if (isStopped) return;

    ClearGroupsInformation();
    if (PlanetDataExtensions::HasMultipleOrbitingSpaceshipGroups(planet->Data())) StoreGroupsInformation();
}
