/*
 * Counts the time to the next step of colonisation and then reports the whole points of ownership
 * that the ships in orbit have gained. It needs a group at index 0 of the orbit list whenever a
 * step falls due.
 */
#include "battle/planets/tasks/PlanetTaskColonization.h"

#include "battle/groups/SpaceshipGroupData.h"
#include "battle/planets/Planet.h"
#include "battle/planets/tasks/PlanetTasksSettings.h"
#include "engine/core/Time.h"

PlanetTaskColonization::PlanetTaskColonization(const PlanetTasksSettings& settings)
    : colonizationInterval(settings.ColonizationInterval()),
      colonizationSpaceshipGain(settings.ColonizationSpaceshipGain()) {}

void PlanetTaskColonization::Execute() {
    currentInterval += Time::DeltaTime();
    if (currentInterval <= colonizationInterval) return;

    currentInterval = 0;
    RaiseOnTaskUpdated(GetOwnershipGain());
}

// With 5 ships at 0.08 each, a step adds 0.4: the first two report 0, and the third reaches 1.2,
// reports 1 and keeps 0.2.
int PlanetTaskColonization::GetOwnershipGain() {
    const int ships = planet->Data()->OrbitingSpaceshipGroupsAtIndex(0)->Count();
    currentSpaceshipGain += colonizationSpaceshipGain * static_cast<float>(ships);

    const int gain = Math::FloorToInt(currentSpaceshipGain);
    currentSpaceshipGain -= static_cast<float>(gain);
    return gain;
}
