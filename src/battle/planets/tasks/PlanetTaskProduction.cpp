/*
 * Counts up to the production time, then reports a ship if the planet can take one, and starts
 * over either way.
 */
#include "battle/planets/tasks/PlanetTaskProduction.h"

#include "battle/planets/Planet.h"
#include "battle/planets/PlanetDataExtensions.h"
#include "battle/planets/tasks/PlanetTasksSettings.h"
#include "engine/core/Time.h"

PlanetTaskProduction::PlanetTaskProduction(const PlanetTasksSettings& settings)
    : productionTime(settings.ProductionTime()) {}

void PlanetTaskProduction::Execute() {
    currentInterval += Time::DeltaTime();
    // The limit is looked at only when the time is up, so a full planet does not stop the clock.
    if (currentInterval <= productionTime) return;

    // A ship refused at the population limit is not owed later.
    currentInterval = 0;
    if (PlanetDataExtensions::CanProduceSpaceships(planet->Data())) RaiseOnTaskUpdated(0);
}
