#pragma once

#include <memory>
#include <vector>

#include "battle/planets/PlanetDataManager.h"

class Planet;
class PlanetSpawnerController;

// Owns the planets of the loaded level: has them spawned, launches them, runs them, and decides what a planet becomes
// when groups come and go, a task reports, or its status chain fires.
//
// The rules are handlers of the planet's record, and their own writes raise further handlers at once. The order of
// the writes is therefore part of the rules.
class PlanetController final : public Tracked {
public:
    Event<PlanetData*> OnPlanetCreated;
    Event<> OnAllPlanetsCreationAlmostDone;  // the last planet exists; its spawner is still fading
    Event<> OnAllPlanetsCreated;             // the spawners are gone and the planets launched
    Event<int> OnPlanetDied;                 // the id of a planet whose death effect has ended

    PlanetController();
    ~PlanetController() override;

    void Initialize(const PlanetDataList& planetsData);
    void CreatePlanets();
    void Execute();
    void LateExecute();
    void Dispose();

    const PlanetDataManager* Data() const { return &data; }
    // In the order in which they were spawned.
    const std::vector<Ref<Planet>>& Planets() const { return planets; }
    // Null for a planet that is not spawned yet, or gone.
    Planet* GetPlanet(int planetId) const;

    // Replaces a planet's status chain and puts it in the status that the chain starts from. The dead stay dead.
    void ForcePlanetStatusSettings(int planetId, const std::vector<PlanetStatusSettingsEntry>& planetStatusSettings);

private:
    void SpawnerController_OnPlanetSpawned(Planet* planet, PlanetData* planetData);
    void SpawnerController_OnPlanetSpawnersRemoved();
    void SubscribeRules(Planet* planet, PlanetData* planetData);
    void LaunchPlanets();
    void Planet_OnDied(Planet* planet);

    PlanetDataManager data;
    std::vector<Ref<Planet>> planets;
    std::unique_ptr<PlanetSpawnerController> spawnerController;
};
