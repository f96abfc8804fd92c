/*
 * Loads the flocking weights for each kind of movement and rejects values that the movement code
 * cannot work with.
 */
#include "battle/movement/SpaceshipGroupMovementSettings.h"

#include "engine/content/Fields.h"

void SpaceshipGroupMovementSettings::MovementValues::Declare(Fields& fields) {
    fields.Add("alignmentCoeff", alignmentCoeff);
    fields.Add("separationCoeff", separationCoeff);
    fields.Add("randomCoeff", randomCoeff);
    fields.Add("leaderCoeff", leaderCoeff);
    fields.Add("boidVelocity", boidVelocity);
    fields.Add("rotationCoeff", rotationCoeff);
    fields.Add("spaceshipSqrDistance", spaceshipSqrDistance);
    // The steering divides by this value, and a ship must lie within it to count itself as a
    // neighbour.
    fields.Check(
        "spaceshipSqrDistance", [&] { return spaceshipSqrDistance > 0; }, "must be above 0");
}

void SpaceshipGroupMovementSettings::Declare(Fields& fields) {
    fields.Required("movementAttacking", movementAttacking);
    fields.Required("movementOrbiting", movementOrbiting);
    fields.Required("movementTravelling", movementTravelling);
    fields.Add("groupVelocityDecrease", groupVelocityDecrease);
    // The decrease is added to the travelling speed: 5 with -1 gives 4, while -5 would leave a
    // leader that never arrives.
    fields.Check(
        "groupVelocityDecrease", [&] { return GroupVelocity() > 0; }, "leaves the leader no speed");
}

const SpaceshipGroupMovementSettings::MovementValues& SpaceshipGroupMovementSettings::GetMovementValues(
    SpaceshipGroupMovementType type) const {
    // Orbiting leaves the switch, so the last return also covers a value outside the enumeration.
    switch (type) {
        case SpaceshipGroupMovementType::Travelling: return movementTravelling;
        case SpaceshipGroupMovementType::Attacking: return movementAttacking;
        case SpaceshipGroupMovementType::Orbiting: break;
    }
    return movementOrbiting;
}
