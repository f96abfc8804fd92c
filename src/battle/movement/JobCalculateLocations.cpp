/*
 * Steers each ship of a group by its neighbours, the obstacles, the leader and some noise, then
 * turns and moves it. `Execute` cuts the group into subgroups by index and writes each result back
 * before the next ship is steered; `Steer` only reads.
 */
#include "battle/movement/JobCalculateLocations.h"

namespace VX::Spaceship::Movement {
namespace {

constexpr float SubGroupTimeShift = 6;  // keeps the subgroups from wandering in step

// Swapping the arguments draws two different values from the same pair. The result lies in the
// ship's own sideways and vertical plane.
Vec3 Wander(Quat rotation, float index, float time) {
    const float right = 2 * Math::Noise(index, time) - 1;
    const float down = 2 * Math::Noise(time, index) - 1;
    return Math::Normalized(rotation * Vec3(right, -down, 0));
}

}  // namespace

void JobCalculateLocations::Execute() const {
    constexpr size_t Limit = SpaceshipGroupMovementSettings::SubGroupLimit;
    float time = CurrentTime;
    // 70 ships make subgroups of 30, 30 and 10, which bounds the ships each one is compared with.
    for (size_t first = 0; first < BoidLocations.size(); first += Limit) {
        time += SubGroupTimeShift;
        const std::span<Location> subGroup =
            BoidLocations.subspan(first, std::min(Limit, BoidLocations.size() - first));

        for (size_t i = 0; i < subGroup.size(); ++i) {
            Location& boid = subGroup[i];
            const Vec3 heading = Steer(boid, subGroup, Wander(boid.Rotation, static_cast<float>(first + i), time));
            // The ship turns only a share of the way: a coefficient of 4 and a frame of 0.02 s
            // give 0.08.
            boid.Rotation =
                Math::Slerp(boid.Rotation, Math::LookRotation(heading), Settings.rotationCoeff * CurrentDeltaTime);
            // Moves along the new rotation, not the wanted heading, so turns are curves at
            // constant speed.
            boid.Position += boid.Rotation * Axis::Forward * Settings.boidVelocity * CurrentDeltaTime;
        }
    }
}

Vec3 JobCalculateLocations::Steer(const Location& boid, std::span<const Location> subGroup, Vec3 wander) const {
    Vec3 centre(0);
    Vec3 separation(0);
    float neighbours = 0;  // at least the ship itself
    for (const Location& other : subGroup) {
        const Vec3 away = boid.Position - other.Position;
        const float sqrDistance = Math::SqrLength(away);
        // The ship's own distance is 0, below the limit, so `neighbours` reaches at least 1 and
        // the divisions below hold.
        if (sqrDistance >= Settings.spaceshipSqrDistance) continue;
        centre += other.Position;
        // The push fades from near 1 at close range to 0 at the limit; at half the squared
        // distance it is 0.5.
        separation += Math::Normalized(away) * (1 - sqrDistance / Settings.spaceshipSqrDistance);
        ++neighbours;
    }

    // A ship aligns with its own heading, not its neighbours': that is what gives it inertia.
    Vec3 alignment = boid.Rotation * Axis::Forward * neighbours;
    for (const std::span<const LevelObstacle> obstacles : {ObstaclesPlanet, ObstaclesPlanetSatellite}) {
        for (const LevelObstacle& obstacle : obstacles) {
            if (!obstacle.IsEnabled()) continue;
            // The push out has length `sqrRadius` / distance: with radius 4 it is 4 at the rim and
            // 8 at distance 2.
            const Vec3 away = boid.Position - obstacle.position;
            const float sqrDistance = Math::SqrLength(away);
            if (sqrDistance >= obstacle.sqrRadius) continue;
            // At the very centre there is no way out to prefer.
            if (sqrDistance > Math::MinLength * Math::MinLength)
                separation += away * (obstacle.sqrRadius / sqrDistance);
            // Divided by `neighbours` below, so among 10 ships this direction counts a tenth as
            // much as the ship's own heading.
            alignment += obstacle.rotation * Axis::Forward;
        }
    }

    const Vec3 cohesion = Math::Normalized(centre / neighbours - boid.Position);
    // Cohesion has at most unit length, while the pull to the leader grows with distance and so
    // brings strays back.
    return Math::Normalized(cohesion + alignment / neighbours * Settings.alignmentCoeff +
                            separation * Settings.separationCoeff +
                            (LeaderPosition - boid.Position) * Settings.leaderCoeff + wander * Settings.randomCoeff);
}

}  // namespace VX::Spaceship::Movement
