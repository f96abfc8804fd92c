/*
 * Turns the orbit that a level file describes into a closed chain of Bézier points. Both kinds of
 * shape first become knots in the level's coordinates, each a position with a handle, and BuildFor
 * then moves them into the planet's own space. The first knot is the planet's position, so the
 * path begins at its local origin.
 */
#include "levels/data/OrbitShape.h"

#include "engine/content/Fields.h"

void OrbitShape::Declare(Fields& fields) {
    fields.Add("around", around);
    fields.Add("width", width);
    fields.Add("tilt", tilt);
    fields.Add("through", through);
    fields.Add("speed", speed);
    fields.Add("reverse", reverse);
    // With a single point in `through`, both neighbours of each knot would be the same point,
    // every handle would come out as zero, and the path would collapse into a line.
    fields.Check(
        "through", [this] { return around ? through.empty() : through.size() >= 2; },
        "an orbit needs either `around`, or `through` with two points or more");
    fields.Check(
        "width", [this] { return width > 0; }, "must be above 0");
    fields.Check(
        "speed", [this] { return speed > 0; }, "must be above 0");
}

PlanetOrbitData OrbitShape::BuildFor(Vec3 planetPosition, Quat planetRotation) const {
    // Only position and rotation are undone. Control points are worked out as positions first, so
    // they go through the same change as the knots.
    const auto toLocal = [&](Vec3 position) { return Math::Inverse(planetRotation) * (position - planetPosition); };

    // `reverse` leaves the order of the points alone and sets only the direction of travel.
    PlanetOrbitData orbit{.MovementSpeed = speed, .IsMovementForward = !reverse};
    for (const Knot& knot : around ? EllipseKnots(planetPosition) : LoopKnots(planetPosition)) {
        orbit.Points.push_back({.LocalPosition = toLocal(knot.position),
                                .PrecedingControlPointLocalPosition = toLocal(knot.position - knot.handle),
                                .FollowingControlPointLocalPosition = toLocal(knot.position + knot.handle),
                                .HandleMode = PlanetOrbitData::HandleMode::Mirrored});
    }
    return orbit;
}

// The start and the point opposite come from `axis` alone, so width and tilt move just the two
// side knots. With the centre at the origin, the planet 2 away and a width of 0.5, `across` is 1
// long, so the handles are about 0.55 at the planet's end and 1.10 at the sides.
std::vector<OrbitShape::Knot> OrbitShape::EllipseKnots(Vec3 start) const {
    constexpr float QuarterArcHandle = 0.5522848f;  // the handle length that makes a Bézier curve a quarter circle

    const Vec3 axis = start - *around;
    const Vec3 level = Math::LookRotation(axis) * -Axis::Right;  // anticlockwise, seen from above
    const Vec3 across = Math::AngleAxis(tilt, axis) * level * (glm::length(axis) * width);
    return {{start, across * QuarterArcHandle},
            {*around + across, -axis * QuarterArcHandle},
            {*around - axis, -across * QuarterArcHandle},
            {*around - across, axis * QuarterArcHandle}};
}

std::vector<OrbitShape::Knot> OrbitShape::LoopKnots(Vec3 start) const {
    constexpr float Tension = 1.0f / 6;  // of a Catmull-Rom spline

    std::vector<Knot> knots{{start}};
    for (Vec3 position : through) knots.push_back({position});
    const size_t count = knots.size();
    // Handles need both neighbours, so all positions are in place first. Adding count before
    // subtracting 1 keeps the unsigned index from wrapping: with 3 knots, knot 0 takes knot 2 as
    // its predecessor. Neighbours 6 apart give a handle of length 1.
    for (size_t i = 0; i < count; ++i) {
        knots[i].handle = (knots[(i + 1) % count].position - knots[(i + count - 1) % count].position) * Tension;
    }
    return knots;
}
