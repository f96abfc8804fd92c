#pragma once

#include <vector>

#include "battle/planets/PlanetData.h"
#include "battle/reinforcements/ReinforcementSpawnPointData.h"
#include "levels/data/DecorationData.h"
#include "levels/generator/LevelDataCreatorHelper.h"

namespace VX::Level::Data::Creator {

// A quick battle in the making. Each creator adds to it, and keeps clear of what the earlier ones have placed.
struct LevelDraft {
    static constexpr PlayerName Human = PlayerName::Player_1;

    float LevelRadius() const { return 2 * distanceBetweenPlanets; }
    void AddDecoration(int id, DecorationType type, Vec3 position, Quat rotation, float scale = 1);
    int NextDecorationId() const { return static_cast<int>(decorations.size()); }

    float distanceBetweenPlanets = 0;
    PlanetDataList planets;
    ReinforcementSpawnPointDataList spawnPoints;
    std::vector<DecorationData> decorations;

    Landmarks planetPositions;
    // Where ships may fly: between any two planets, and from each spawn point to its target. The ends belong to it.
    Landmarks flightLines;
    Landmarks stationPositions;
};

// What one owner starts with. `None` stands for the unoccupied planets.
struct PlayerShare {
    PlayerName playerName = PlayerName::None;
    int units = 0;
    int planets = 0;
};

// The human's planets, beginning with the starting planet at the origin; then the unoccupied ones; then each enemy's.
class LevelPlanetDataCreator {
public:
    // `shares` is in that order too.
    static void CreatePlanetsData(LevelDraft& draft, const std::vector<PlayerShare>& shares);
};

// One or two places from which a reward's ships fly to one of the human's planets.
class LevelSpawnPointsDataCreator {
public:
    static void CreateSpawnPointsData(LevelDraft& draft, int humanUnits);
};

// Sometimes a whole space station, or up to three parts of one.
class LevelAestheticsDataCreator {
public:
    static void CreateAestheticsData(LevelDraft& draft);
};

// Mostly asteroids, and those mostly in clusters.
class LevelAsteroidDataCreator {
public:
    static void CreateAsteroidsData(LevelDraft& draft);
};

// Often starfields: a ring around the level, one great cloud, or a few small ones.
class LevelStarfieldDataCreator {
public:
    static void CreateStarfieldsData(LevelDraft& draft);
};

}  // namespace VX::Level::Data::Creator
