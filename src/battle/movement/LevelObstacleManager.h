#pragma once

#include <vector>

#include "battle/movement/LevelObstacle.h"
#include "engine/core/Ref.h"

class PlanetData;

// Keeps one obstacle for each planet of the level, and one for its satellite, in step with the planet's record. Both
// lists are in the order of the level's planets. An obstacle's radius is fixed when the level loads.
class LevelObstacleManager final : public Tracked {
public:
    void Initialize();
    void Dispose();

    int ObstaclesPlanetLength() const { return static_cast<int>(obstaclesPlanet.size()); }
    const std::vector<LevelObstacle>& ObstaclesPlanet() const { return obstaclesPlanet; }
    const std::vector<LevelObstacle>& ObstaclesPlanetSatellite() const { return obstaclesPlanetSatellite; }

private:
    void Follow(const PlanetData* planet, size_t index);

    std::vector<Ref<PlanetData>> planets;
    std::vector<LevelObstacle> obstaclesPlanet;
    std::vector<LevelObstacle> obstaclesPlanetSatellite;
};
