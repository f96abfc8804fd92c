#pragma once

#include <memory>
#include <vector>

#include "battle/planets/PlanetDataManager.h"

class Planet;
class PlanetRules;
class PlanetSpawnerController;

// Owns the planets of the loaded level: it has them spawned, puts each under its PlanetRules, launches them together,
// runs them, and removes those that have died.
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

    // Every planet shows a zoom icon in place of its ring and labels.
    void TogglePlanetZoomMode(bool toggle);

    // Replaces a planet's status chain and puts it in the status that the chain starts from. The dead stay dead.
    void ForcePlanetStatusSettings(int planetId, const std::vector<PlanetStatusSettingsEntry>& planetStatusSettings);

private:
    void SpawnerController_OnPlanetSpawned(Planet* planet, PlanetData* planetData);
    void SpawnerController_OnPlanetSpawnersRemoved();
    void Planet_OnDied(Planet* planet);

    PlanetDataManager data;
    std::vector<Ref<Planet>> planets;
    std::vector<std::unique_ptr<PlanetRules>> rules;
    std::unique_ptr<PlanetSpawnerController> spawnerController;
};
