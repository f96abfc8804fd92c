#pragma once

#include "battle/groups/SpaceshipGroupData.h"
#include "engine/content/Asset.h"

// How ships flock, for each kind of movement.
class SpaceshipGroupMovementSettings final : public Asset {
public:
    static constexpr int SubGroupLimit = 30;                    // ships only notice the others of their subgroup
    static constexpr float GroupTargetPlanetDifference = 0.6f;  // squared distance at which the leader has arrived

    struct MovementValues {
        void Declare(Fields& fields);

        // The weights of the steering terms; cohesion has weight 1.
        float alignmentCoeff = 0;
        float separationCoeff = 0;  // also weighs the push out of obstacles
        float randomCoeff = 0;
        float leaderCoeff = 0;

        float boidVelocity = 0;          // units a second
        float rotationCoeff = 0;         // share of the way to the wanted heading, a second
        float spaceshipSqrDistance = 1;  // squared distance within which another ship is a neighbour
    };

    void Declare(Fields& fields) override;

    const MovementValues& GetMovementValues(SpaceshipGroupMovementType type) const;
    // The leader's speed.
    float GroupVelocity() const { return movementTravelling.boidVelocity + groupVelocityDecrease; }

private:
    MovementValues movementAttacking;
    MovementValues movementOrbiting;
    MovementValues movementTravelling;
    float groupVelocityDecrease = 0;  // negative, so that the ships can catch up with their leader
};
