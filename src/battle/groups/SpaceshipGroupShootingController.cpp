/*
 * Switches the shooting flag of the groups orbiting a planet as groups come and go. Initialize
 * subscribes to both events of each planet in the current level, so the level and its planets must
 * exist by then.
 */
#include "battle/groups/SpaceshipGroupShootingController.h"

#include "battle/groups/SpaceshipGroupData.h"
#include "battle/planets/PlanetController.h"
#include "battle/planets/PlanetDataExtensions.h"
#include "levels/LevelController.h"

namespace {

void TogglePlanetaryShooting(const PlanetData* planet, bool isShooting) {
    // Counting down keeps the remaining indices valid even if setting the flag took a group off
    // the list.
    for (int i = planet->OrbitingSpaceshipGroupsCount() - 1; i >= 0; --i) {
        planet->OrbitingSpaceshipGroupsAtIndex(i)->Setter().SetIsShooting(isShooting);
    }
}

void PlanetData_OnOrbitingSpaceshipGroupsAdded(const PlanetData* planet) {
    if (PlanetDataExtensions::HasMultipleOrbitingSpaceshipGroups(planet)) TogglePlanetaryShooting(planet, true);
}

void PlanetData_OnOrbitingSpaceshipGroupsRemoved(const PlanetData* planet, SpaceshipGroupData* group) {
    // The group that left may no longer be in the planet's list, where the loop would miss it. If
    // one of three groups leaves, the other two shoot on; if one of two leaves, the last one
    // stops.
    if (group->IsShooting()) group->Setter().SetIsShooting(false);
    if (!PlanetDataExtensions::HasMultipleOrbitingSpaceshipGroups(planet)) TogglePlanetaryShooting(planet, false);
}

}  // namespace

void SpaceshipGroupShootingController::Initialize() {
    for (const auto& record : LevelController::Current()->PlanetController()->Data()->PlanetsData()) {
        PlanetData* planet = record.get();
        planet->OnOrbitingSpaceshipGroupsAdded.Add(
            this, [planet](SpaceshipGroupData*) { PlanetData_OnOrbitingSpaceshipGroupsAdded(planet); });
        planet->OnOrbitingSpaceshipGroupsRemoved.Add(
            this, [planet](SpaceshipGroupData* group) { PlanetData_OnOrbitingSpaceshipGroupsRemoved(planet, group); });
    }
}
