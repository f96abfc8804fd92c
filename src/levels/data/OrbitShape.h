#pragma once

#include <optional>
#include <vector>

#include "battle/planets/PlanetOrbitData.h"

class Fields;

// An orbit as a level file describes it, in the level's coordinates: an ellipse about a centre, or a smooth loop
// through given points. Either begins at the planet.
class OrbitShape {
public:
    void Declare(Fields& fields);

    PlanetOrbitData BuildFor(Vec3 planetPosition, Quat planetRotation) const;

private:
    // A point that the path passes, and the way from it to the control point that follows.
    struct Knot {
        Vec3 position;
        Vec3 handle;
    };

    std::vector<Knot> EllipseKnots(Vec3 start) const;
    std::vector<Knot> LoopKnots(Vec3 start) const;

    std::optional<Vec3> around;
    float width = 1;  // of the other axis, against the one that the planet starts on
    float tilt = 0;   // degrees about the axis that the planet starts on
    std::vector<Vec3> through;
    float speed = 1;
    bool reverse = false;
};
