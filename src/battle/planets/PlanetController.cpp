/*
 * Takes planets from spawning to death. Initialize prepares the spawners, CreatePlanets starts
 * them, and each spawned planet gets its rules and setup at once but waits for the removal of the
 * spawners to be launched with the rest. A planet that dies leaves the list, while its rules stay
 * until Dispose.
 */
#include "battle/planets/PlanetController.h"

#include "battle/planets/Planet.h"
#include "battle/planets/PlanetDataExtensions.h"
#include "battle/planets/PlanetRules.h"
#include "battle/planets/PlanetSpawnerController.h"
#include "engine/scene/SceneObject.h"

PlanetController::PlanetController() = default;
PlanetController::~PlanetController() = default;

void PlanetController::Initialize(const PlanetDataList& planetsData) {
    data.Initialize(planetsData);

    spawnerController = std::make_unique<PlanetSpawnerController>();
    spawnerController->OnPlanetSpawned.Add(this, &PlanetController::SpawnerController_OnPlanetSpawned);
    spawnerController->OnPlanetSpawnersRemoved.Add(this, &PlanetController::SpawnerController_OnPlanetSpawnersRemoved);
    spawnerController->Initialize(planetsData);
}

void PlanetController::CreatePlanets() { spawnerController->SpawnPlanets(); }

void PlanetController::Execute() {
    // Runs backwards because a planet may die and be erased during its own call. If index 1 of
    // three goes, the planet from index 2 moves to 1, has already run, and the loop goes on at 0.
    for (int index = static_cast<int>(planets.size()) - 1; index >= 0; --index) planets[index]->Execute();
}

void PlanetController::LateExecute() {
    for (int index = static_cast<int>(planets.size()) - 1; index >= 0; --index) planets[index]->LateExecute();
}

void PlanetController::Dispose() {
    for (Planet* planet : planets) {
        if (planet) planet->Object()->Destroy();
    }
    planets.clear();
    rules.clear();
    spawnerController->Dispose();
}

Planet* PlanetController::GetPlanet(int planetId) const {
    for (Planet* planet : planets) {
        if (planet->Data()->Id() == planetId) return planet;
    }
    return nullptr;
}

void PlanetController::TogglePlanetZoomMode(bool toggle) {
    for (Planet* planet : planets) planet->ToggleZoomIndicator(toggle);
}

void PlanetController::ForcePlanetStatusSettings(int planetId,
                                                 const std::vector<PlanetStatusSettingsEntry>& planetStatusSettings) {
    PlanetData* planetData = data.GetPlanetData(planetId);
    if (!planetData || PlanetDataExtensions::IsDead(planetData) || planetStatusSettings.empty()) return;

    // The chain's first entry names the starting status, hence the check for an empty chain. The
    // status is written first, so handlers of the new settings already find it in place.
    planetData->Setter().SetStatus(planetStatusSettings.front().sourceStatus);
    planetData->Setter().SetStatusSettings(planetStatusSettings);
}

void PlanetController::SpawnerController_OnPlanetSpawned(Planet* planet, PlanetData* planetData) {
    // The rules must be created before the planet's Initialize, so that they handle a change in
    // the record ahead of the planet.
    rules.push_back(std::make_unique<PlanetRules>(planet, planetData));
    planet->OnDied.Add(this, [this, planet] { Planet_OnDied(planet); });
    planet->Initialize(planetData);
    planet->AnimateIn();
    // Follows Initialize, because the planet's handler for this change needs its satellite
    // controller.
    planetData->Setter().SetHasSatellite(PlanetDataExtensions::HasHumanOwner(planetData));
    planets.emplace_back(planet);

    spawnerController->RemovePlanetSpawner(planetData->Id());
    OnPlanetCreated(planetData);
    // Counts rules, not planets, since the list of planets shrinks when one dies.
    if (rules.size() == data.PlanetsData().size()) OnAllPlanetsCreationAlmostDone();
}

void PlanetController::SpawnerController_OnPlanetSpawnersRemoved() {
    for (const auto& planetRules : rules) planetRules->Launch();
    for (Planet* planet : planets) planet->Launch();
    OnAllPlanetsCreated();
}

void PlanetController::Planet_OnDied(Planet* planet) {
    // Erased before the event, so GetPlanet no longer finds the planet in its handlers. It is
    // destroyed last, because its id is still read from it.
    std::erase(planets, planet);
    OnPlanetDied(planet->Data()->Id());
    planet->Object()->Destroy();
}
