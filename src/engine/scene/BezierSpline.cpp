/*
 * Evaluates a chain of cubic Bezier curves by a progress value. SegmentAt picks the segment for a
 * progress and says how far along it lies, and the position, tangent and stepping methods build on
 * that. The points are either given in full or derived from `through` on first use, so Points()
 * has to run before `points` is read. The curve is worked out in the object's space, and the world
 * versions apply the object's matrix to the result.
 */
#include "engine/scene/BezierSpline.h"

#include "engine/content/Fields.h"

namespace {

// At each position the path runs parallel to the line between its neighbours.
std::vector<BezierSpline::Point> SmoothPoints(const std::vector<Vec3>& positions, bool loop) {
    const int count = static_cast<int>(positions.size());
    // Past the ends a loop wraps, so with 4 positions index -1 is 3, while an open path repeats
    // its end position.
    const auto at = [&](int i) { return positions[loop ? (i + count) % count : Math::Clamp(i, 0, count - 1)]; };

    std::vector<BezierSpline::Point> points;
    for (int i = 0; i < count; i++) {
        const bool isEnd = !loop && (i == 0 || i == count - 1);
        // Inside the path the neighbours are two gaps apart, at an open end only one, so both
        // divisors give a third of a gap. For positions 0, 6 and 12 the middle handle is 12 / 6 =
        // 2 and the first is 6 / 3 = 2.
        const Vec3 handle = (at(i + 1) - at(i - 1)) / (isEnd ? 3.0f : 6.0f);
        points.push_back({.position = at(i),
                          .precedingControlPoint = at(i) - handle,
                          .followingControlPoint = at(i) + handle,
                          .handleMode = BezierSpline::HandleMode::Mirrored});
    }
    return points;
}

}  // namespace

struct BezierSpline::Segment {
    Vec3 a, b, c, d;
    float t = 0;
    float perProgress = 0;  // how fast `t` runs
};

void BezierSpline::Point::Declare(Fields& fields) {
    fields.Required("position", position);
    fields.Add("rotation", rotation);
    fields.Add("scale", scale);
    fields.Required("precedingControlPoint", precedingControlPoint);
    fields.Required("followingControlPoint", followingControlPoint);
    fields.Add("handleMode", handleMode);
}

void BezierSpline::Declare(Fields& fields) {
    fields.Add("loop", loop);
    fields.Add("through", through);
    fields.Add("points", points);
}

const std::vector<BezierSpline::Point>& BezierSpline::Points() const {
    if (points.empty() && !through.empty()) points = SmoothPoints(through, loop);
    return points;
}

void BezierSpline::SetPoints(std::vector<Point> value) {
    // Were `through` kept, setting an empty list would bring the old path back at the next
    // Points().
    through.clear();
    points = std::move(value);
}

BezierSpline::Segment BezierSpline::SegmentAt(float progress) const {
    // Calling Points() here also fills `points`, which is read directly below.
    const int count = static_cast<int>(Points().size());
    if (count == 0) return {};

    const int segments = loop ? count : count - 1;
    const float place = (loop ? Math::Repeat(progress, 1) : Math::Clamp01(progress)) * segments;
    // Progress 1 on an open path of 4 points gives place 3, which is held to index 2, so `t`
    // becomes 1 and the last point is reached. A single open point has no segments; the inner
    // maximum keeps its index at 0.
    const int index = Math::Clamp(Math::ToInt(place), 0, std::max(segments - 1, 0));
    const Point& from = points[index];
    // The remainder leads a loop's last segment back to the first point.
    const Point& to = points[(index + 1) % count];
    return {from.position, from.followingControlPoint,  to.precedingControlPoint, to.position,
            place - index, static_cast<float>(segments)};
}

Vec3 BezierSpline::LocalPointAt(float progress) const {
    const auto [a, b, c, d, t, perProgress] = SegmentAt(progress);
    const float s = 1 - t;
    return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
}

Vec3 BezierSpline::LocalTangentAt(float progress) const {
    const auto [a, b, c, d, t, perProgress] = SegmentAt(progress);
    const float s = 1 - t;
    // The derivative by `t`, scaled by the chain rule: with 4 segments `t` runs four times as fast
    // as progress.
    return 3 * perProgress * (s * s * (b - a) + 2 * s * t * (c - b) + t * t * (d - c));
}

Vec3 BezierSpline::PointAt(float progress) const { return Object()->PointToWorld(LocalPointAt(progress)); }

Vec3 BezierSpline::TangentAt(float progress) const {
    // With 0 as the fourth component the object's position is left out, while its rotation and
    // scale still count.
    return Object()->LocalToWorld() * Vec4(LocalTangentAt(progress), 0);
}

Vec3 BezierSpline::MoveAlong(float& progress, float distance, int steps) const {
    Advance(progress, distance, steps, Object()->LocalToWorld());
    return PointAt(progress);
}

Vec3 BezierSpline::MoveAlongLocal(float& progress, float distance, int steps) const {
    Advance(progress, distance, steps, Mat4(1));
    return LocalPointAt(progress);
}

// Turns distance into progress by dividing each step's share by the speed at the current place. A
// distance of 6 in 3 steps at a steady speed of 20 adds 2 / 20 = 0.1 per step. The speed is
// sampled at the start of a step, so more steps follow an uneven path more closely.
void BezierSpline::Advance(float& progress, float distance, int steps, const Mat4& space) const {
    // Where a control point lies on its end point the path has no speed to divide by, so the speed is never taken to
    // be below a small part of the segment's average.
    constexpr float MinShareOfAverageSpeed = 0.05f;
    const auto measure = [&](Vec3 local) { return glm::length(space * Vec4(local, 0)); };

    for (int step = 0; step < steps; step++) {
        const Segment segment = SegmentAt(progress);
        const float average = measure(segment.d - segment.a) * segment.perProgress;
        const float speed = std::max(measure(LocalTangentAt(progress)), average * MinShareOfAverageSpeed);
        // A stretch of no length is passed quickly.
        progress += speed > Math::MinLength ? distance / steps / speed : glm::sign(distance) * 0.01f;
    }
}
