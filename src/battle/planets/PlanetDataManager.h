#pragma once

#include <vector>

#include "battle/planets/PlanetData.h"

// Finds the planet records of the loaded level, dead planets included. A search that finds nothing gives null.
class PlanetDataManager {
public:
    void Initialize(const PlanetDataList& records) { planetsData = records; }

    const PlanetDataList& PlanetsData() const { return planetsData; }
    int PlanetsDataCount() const { return static_cast<int>(planetsData.size()); }
    PlanetData* GetPlanetDataAtIndex(int index) const { return planetsData.at(index).get(); }
    PlanetData* GetPlanetData(int planetId) const;

    // Among planets at the same distance, the last in the list wins.
    PlanetData* GetClosestNotDeadPlanetData(Vec3 position) const;
    PlanetData* GetClosestNotDeadPlanetData(const PlanetData* targetPlanet) const;  // never that planet itself

    // Each owner once, in the order of the planets.
    std::vector<PlayerName> GetPlanetOwnerNames() const;
    int CountTotalPopulation(PlayerName ownerName) const;
    int CountMaxPopulation() const;

private:
    PlanetData* GetClosestNotDead(Vec3 position, const PlanetData* excluded) const;

    PlanetDataList planetsData;
};
