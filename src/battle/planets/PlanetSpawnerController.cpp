/*
 * Takes each planet record through its spawner to a planet in the scene. SpawnPlanets makes a
 * spawner per record and starts its appearance; when that is reported, Spawner_OnAnimated creates
 * the planet and announces it. The Remove methods only start the way back, and the same handler
 * drops and disposes of each spawner once it has disappeared. When the last has gone,
 * OnPlanetSpawnersRemoved is raised.
 */
#include "battle/planets/PlanetSpawnerController.h"

#include "battle/planets/Planet.h"
#include "battle/planets/PlanetPrefabSettingsContainer.h"
#include "battle/planets/PlanetSpawner.h"
#include "flow/GameManager.h"
#include "foundation/settings/SettingsConnector.h"

namespace {

const PlanetPrefabSettingsContainer* Prefabs() {
    return SettingsConnector::Instance()->PlanetPrefabSettingsContainer();
}

Planet* CreatePlanet(const PlanetData* planetData) {
    Planet* planet = Prefabs()->GetPlanetPrefab(planetData->Type()).Instantiate(GameManager::InstanceTransform());
    planet->Object()->SetLocalPose(planetData->Position(), planetData->Rotation());
    return planet;
}

}  // namespace

void PlanetSpawnerController::SpawnPlanets() {
    // The index is also the delay step. Of three records, the third is handled first but waits 0.6
    // seconds, while the first appears without delay.
    for (int index = static_cast<int>(planetsData.size()) - 1; index >= 0; --index) {
        PlanetData* planetData = planetsData[index].get();
        PlanetSpawner* spawner = Prefabs()->PlanetSpawnerPrefab().Instantiate(GameManager::InstanceTransform());
        spawner->Object()->SetLocalPose(planetData->Position(), Quat());
        spawner->Initialize(planetData);
        spawner->OnAnimated.Add(this, &PlanetSpawnerController::Spawner_OnAnimated);
        spawner->Animate(true, index);
        planetSpawners.emplace_back(spawner);
    }
}

void PlanetSpawnerController::RemovePlanetSpawner(int planetId) {
    for (PlanetSpawner* spawner : planetSpawners) {
        if (spawner->Data()->Id() == planetId) spawner->Animate(false, 0);
    }
}

void PlanetSpawnerController::RemovePlanetSpawners() {
    for (int index = static_cast<int>(planetSpawners.size()) - 1; index >= 0; --index) {
        // The list runs against the records, so while it is complete the last record's spawner has
        // position 0 and disappears first.
        planetSpawners[index]->Animate(false, index);
    }
}

// Ends everything at once, without animation and without raising OnPlanetSpawnersRemoved.
void PlanetSpawnerController::Dispose() {
    for (PlanetSpawner* spawner : planetSpawners) {
        if (spawner) spawner->Dispose();
    }
    planetSpawners.clear();
    planetsData.clear();
}

void PlanetSpawnerController::Spawner_OnAnimated(bool animatedIn, PlanetSpawner* spawner) {
    if (animatedIn) {
        OnPlanetSpawned(CreatePlanet(spawner->Data()), spawner->Data());
        return;
    }
    // The spawner has to leave the list before the test for emptiness, or the last one would never
    // be noticed.
    std::erase(planetSpawners, spawner);
    spawner->Dispose();
    if (planetSpawners.empty()) OnPlanetSpawnersRemoved();
}
