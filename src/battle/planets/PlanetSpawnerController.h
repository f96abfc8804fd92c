#pragma once

#include <vector>

#include "battle/planets/PlanetData.h"

class Planet;
class PlanetSpawner;

// Brings a level's planets into the scene one after another: each is made behind its spawner once that is fully shown.
class PlanetSpawnerController final : public Tracked {
public:
    Event<Planet*, PlanetData*> OnPlanetSpawned;  // the planet is not initialised yet
    Event<> OnPlanetSpawnersRemoved;

    void Initialize(const PlanetDataList& records) { planetsData = records; }
    void SpawnPlanets();
    // These two let spawners disappear; each goes when it has.
    void RemovePlanetSpawner(int planetId);
    void RemovePlanetSpawners();
    void Dispose();

private:
    void Spawner_OnAnimated(bool animatedIn, PlanetSpawner* spawner);

    PlanetDataList planetsData;
    std::vector<Ref<PlanetSpawner>> planetSpawners;  // in the reverse order of the records
};
