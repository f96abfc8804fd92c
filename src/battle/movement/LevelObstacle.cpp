/*
 * Gives a planet's obstacle radius by looking up the scale for its population in the shared
 * settings.
 */
#include "battle/movement/LevelObstacle.h"

#include "battle/planets/PlanetScaleSettings.h"
#include "foundation/settings/SettingsConnector.h"

float LevelObstacleValues::GetPlanetRadiusForPopulation(int population) {
    return GetPlanetRadiusScaled(
        SettingsConnector::Instance()->PlanetScaleSettings()->GetScaleForPopulation(population));
}
