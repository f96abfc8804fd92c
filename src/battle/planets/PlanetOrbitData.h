#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

// The closed Bézier path that a planet follows. It is a value: a copy shares nothing with its source.
struct PlanetOrbitData {
    // How the two control points of an end point are tied.
    enum class HandleMode { Free, Aligned, Mirrored };

    // Everything, the control points too, is relative to the planet's position and rotation at the start of the level.
    struct Point {
        Vec3 LocalPosition;
        Quat LocalRotation;
        Vec3 LocalScale{1};
        Vec3 PrecedingControlPointLocalPosition;
        Vec3 FollowingControlPointLocalPosition;
        PlanetOrbitData::HandleMode HandleMode = PlanetOrbitData::HandleMode::Free;
    };

    PlanetOrbitData Clone() const { return *this; }

    std::vector<Point> Points;  // the first lies at the origin
    float MovementSpeed = 1;    // distance per second
    bool IsMovementForward = true;
};

class PlanetOrbitDataExtensions {
public:
    // A path needs two points.
    static bool IsEmpty(const std::optional<PlanetOrbitData>& orbitData) {
        return !orbitData || orbitData->Points.size() < 2;
    }
};
