#pragma once

#include "engine/core/Math.h"

// A sphere that ships steer out of, in the world root's frame.
struct LevelObstacle {
    LevelObstacle(Vec3 position, Quat rotation, float radius, bool enabled)
        : position(position), rotation(rotation), radius(radius), sqrRadius(radius * radius), enabled(enabled) {}

    bool IsEnabled() const { return enabled; }

    Vec3 position;
    Quat rotation;  // ships inside the sphere are turned along its forward direction
    float radius;
    float sqrRadius;
    bool enabled;
};

class LevelObstacleValues {
public:
    static constexpr float PlanetRadius = 3.8f;  // at scale 1; also where an orbiting group's ships appear
    static constexpr float PlanetSatelliteRadius = 2;

    static float GetPlanetRadiusScaled(float scale) { return scale * PlanetRadius; }
    static float GetPlanetRadiusForPopulation(int population);
};
