#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// A path of cubic Bezier segments that moves with its object. Progress runs from 0 to 1, with an equal share for each
// segment; beyond that range a loop goes round again and an open path stays at its end. In content:
//
//     BezierSpline:
//       loop: false
//       through: [[0, 0, 0], [10, 2, 5], [20, 0, 0]]      # a smooth path through these, or every point in full:
//       points:
//         - {position: [0, 0, 0], precedingControlPoint: [0, 0, -3], followingControlPoint: [0, 0, 3]}
class BezierSpline : public Component {
public:
    // How an editor ties a point's two control points together.
    enum class HandleMode { Free, Aligned, Mirrored };

    // All in the space of the spline's object. Only the three positions shape the path.
    struct Point {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        Vec3 precedingControlPoint;
        Vec3 followingControlPoint;
        HandleMode handleMode = HandleMode::Free;

        void Declare(Fields& fields);
    };

    void Declare(Fields& fields) override;

    bool IsLoop() const { return loop; }
    const std::vector<Point>& Points() const;
    void SetPoints(std::vector<Point> value);

    Vec3 LocalPointAt(float progress) const;
    Vec3 LocalTangentAt(float progress) const;  // the change of position per unit of progress

    // The same in the world.
    Vec3 PointAt(float progress) const;
    Vec3 TangentAt(float progress) const;

    // Moves `progress` on by `distance` along the path, backwards when that is negative, in `steps` steps, and returns
    // the point reached. The progress is neither wrapped nor clamped. The first measures in the world, the second in
    // the space of the spline's object.
    Vec3 MoveAlong(float& progress, float distance, int steps = 3) const;
    Vec3 MoveAlongLocal(float& progress, float distance, int steps = 3) const;

private:
    struct Segment;

    Segment SegmentAt(float progress) const;
    void Advance(float& progress, float distance, int steps, const Mat4& space) const;

    bool loop = false;
    std::vector<Vec3> through;
    mutable std::vector<Point> points;  // worked out from `through` when first needed
};
ENUM_NAMES(BezierSpline::HandleMode, Free, Aligned, Mirrored)
