/*
 * Builds two parallel lists of obstacles from the level's planets and refreshes a planet's pair
 * whenever one of its events is raised. `Initialize` appends, so `Dispose` must empty the lists
 * before it runs again.
 */
#include "battle/movement/LevelObstacleManager.h"

#include <array>

#include "battle/planets/PlanetController.h"
#include "battle/planets/PlanetDataExtensions.h"
#include "levels/LevelController.h"

namespace {

// Adding and removing handlers share this list, so an event added here is also unsubscribed.
auto FollowedEvents(PlanetData* planet) {
    return std::array{&planet->OnPositionChanged, &planet->OnRotationChanged, &planet->OnStatusChanged,
                      &planet->OnHasSatelliteChanged, &planet->OnSatellitePositionChanged};
}

}  // namespace

void LevelObstacleManager::Initialize() {
    for (const auto& record : LevelController::Current()->PlanetController()->Data()->PlanetsData()) {
        PlanetData* planet = record.get();
        const size_t index = planets.size();
        const float radius = LevelObstacleValues::GetPlanetRadiusForPopulation(planet->Population());

        planets.emplace_back(planet);
        obstaclesPlanet.emplace_back(Vec3(), Quat(), radius, false);
        // Added even for a planet without a satellite, to keep the indices of both lists equal.
        obstaclesPlanetSatellite.emplace_back(Vec3(), Quat(), LevelObstacleValues::PlanetSatelliteRadius, false);
        // The events only tell of later changes, so the starting state is read here.
        Follow(planet, index);
        // The handler keeps the index, not a reference, because the lists can move in memory while
        // they grow.
        for (Event<>* event : FollowedEvents(planet)) event->Add(this, [=, this] { Follow(planet, index); });
    }
}

void LevelObstacleManager::Dispose() {
    for (PlanetData* planet : planets) {
        // A planet's record may be gone before this runs.
        if (!planet) continue;
        for (Event<>* event : FollowedEvents(planet)) event->RemoveAll(this);
    }
    planets.clear();
    obstaclesPlanet.clear();
    obstaclesPlanetSatellite.clear();
}

void LevelObstacleManager::Follow(const PlanetData* planet, size_t index) {
    LevelObstacle& body = obstaclesPlanet[index];
    body.position = planet->Position();
    body.rotation = planet->Rotation();
    body.enabled = !PlanetDataExtensions::IsDead(planet);

    LevelObstacle& satellite = obstaclesPlanetSatellite[index];
    satellite.position = planet->SatellitePosition();
    satellite.enabled = planet->HasSatellite();
}
