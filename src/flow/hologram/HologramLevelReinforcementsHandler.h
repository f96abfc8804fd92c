#pragma once

#include <vector>

#include "battle/planets/PlanetData.h"
#include "battle/reinforcements/ReinforcementSpawnPointData.h"

class HologramSpawnerPoint;

// Makes the markers of the human's spawn points in the preview, each once. Those of rewards are made only while a
// reward is waiting.
class HologramLevelReinforcementsHandler {
public:
    void Execute();

    void SetReinforcementSpawnPointsData(const ReinforcementSpawnPointDataList& spawnPoints);
    void SpawnPermanentReinforcementSpawnerPoints(const PlanetData* planetData, bool spawnInstantly);
    void SpawnRewardReinforcementsSpawnerPoints(const PlanetData* planetData, bool spawnInstantly);
    void TryShowSpawnerPointForPlanet(const PlanetData* planetData, bool showInstantly);
    void TryShowRewardedSpawnerPoint(const PlanetDataList& planetDatas, bool showInstantly);

    void FadeOutReinforcementSpawnerPoints();
    void DestroyReinforcementSpawnerPoints();
    // Forgets the markers and the spawn points; the markers' objects stay.
    void PrepareForLevelUnloading();

private:
    void CreateSpawnerPointForPlanet(const PlanetData* planetData, bool spawnInstantly,
                                     ReinforcementSpawnPointDataList& list);

    // Those that have no marker yet.
    ReinforcementSpawnPointDataList permanentReinforcementSpawnPointDatas;
    ReinforcementSpawnPointDataList rewardReinforcementSpawnPointDatas;
    std::vector<Ref<HologramSpawnerPoint>> reinforcementSpawnerPoints;
};
