#pragma once

#include <span>

#include "battle/movement/LevelObstacle.h"
#include "battle/movement/SpaceshipGroupMovementSettings.h"

namespace VX::Spaceship::Movement {

// Where a ship is, in the world root's frame.
struct Location {
    Vec3 Position;
    Quat Rotation;
};

// One frame of flocking for one group; it may run on any thread. Ships move in place and in order, so each sees those
// before it at their new location.
struct JobCalculateLocations {
    void Execute() const;

    float CurrentTime = 0;
    float CurrentDeltaTime = 0;
    SpaceshipGroupMovementSettings::MovementValues Settings;
    Vec3 LeaderPosition;
    std::span<Location> BoidLocations;
    std::span<const LevelObstacle> ObstaclesPlanet;
    std::span<const LevelObstacle> ObstaclesPlanetSatellite;

private:
    Vec3 Steer(const Location& boid, std::span<const Location> subGroup, Vec3 wander) const;
};

}  // namespace VX::Spaceship::Movement
