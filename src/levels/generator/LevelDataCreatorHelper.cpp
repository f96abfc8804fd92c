/*
 * Supplies the generator's random places and rotations, and measures how far a place is from its
 * landmarks. Level positions are drawn in or on a unit sphere, scaled by the radius and then
 * flattened by FlattenToLevel. Two searches repeat such draws: one always comes back with a place,
 * the other may return none.
 */
#include "levels/generator/LevelDataCreatorHelper.h"
#include "framework/base/ZQDebugLog.h"

namespace VX::Level::Data::Creator {
namespace {

Vec3 FlattenToLevel(Vec3 position) {
    // At a radius of 40 the level reaches up to 24 and down to -12, while x and z keep their full
    // extent.
    position.y *= position.y > 0 ? LevelDataCreatorHelper::LevelEllipsoidTopFlattening
                                 : LevelDataCreatorHelper::LevelEllipsoidBottomFlattening;
    return position;
}

}  // namespace

float Landmarks::DistanceFrom(Vec3 position) const {
    float nearest = Math::Infinity;
    for (const auto& [start, end] : segments) {
        Vec3 offset = position - start;
        // A point has no direction to normalize, so its plain offset is used.
        if (start != end) {
            const Vec3 direction = Math::Normalized(end - start);
            // Removes the part of the offset that runs along the segment, leaving the offset from
            // the segment's nearest point. For a segment from (0, 0, 0) to (10, 0, 0) and a
            // position of (13, 4, 0), 13 is clamped to 10 and (3, 4, 0) remains, a distance of 5.
            offset -= direction * Math::Clamp(glm::dot(offset, direction), 0.0f, glm::distance(start, end));
        }
        nearest = std::min(nearest, Math::SqrLength(offset));
    }
    // Squares are enough for comparing, so the root is taken once. Without segments the result
    // stays infinite.
    return std::sqrt(nearest);
}

Quat LevelDataCreatorHelper::GetRandomUprightRotation(float maxTilt) {
    return Math::Euler(
        Vec3{Random::Range(-maxTilt, maxTilt), Random::Range(0.0f, 360.0f), Random::Range(-maxTilt, maxTilt)});
}

Vec3 LevelDataCreatorHelper::GetRandomPositionInsideEllipsoid(float radius, float flattenVerticalAxis) {
    return GetRandomPositionInsideEllipsoid(radius, {1, flattenVerticalAxis, 1});
}

Vec3 LevelDataCreatorHelper::GetRandomPositionInsideEllipsoid(float radius, Vec3 flattenAxis) {
    return Random::InsideUnitSphere() * flattenAxis * radius;
}

Vec3 LevelDataCreatorHelper::GetRandomPositionInsideLevelEllipsoid(float radius) {
    return FlattenToLevel(Random::InsideUnitSphere() * radius);
}

Vec3 LevelDataCreatorHelper::GetRandomPositionOnLevelEllipsoid(float radius) {
    return FlattenToLevel(Random::OnUnitSphere() * radius);
}

float LevelDataCreatorHelper::GetRandomVerticalPositionInsideLevelEllipsoid(float radius) {
    // A roll of -0.5 at a radius of 40 gives -20, which flattens to -6.
    return FlattenToLevel(Axis::Up * Random::Range(-1.0f, 1.0f) * radius).y;
}

Vec3 LevelDataCreatorHelper::GetRandomPositionAwayFrom(const Landmarks& landmarks, float minDistance,
                                                       float levelRadius) {
    constexpr int MaxDraws = 5000;

    Vec3 clearest;
    // Below any real clearance, so the first draw is accepted even when it lies right on a
    // landmark, and there is a place to return.
    float mostClearance = -1;
    // Stops at the first draw that is clear enough. Without landmarks that is the very first, its
    // clearance being infinite.
    for (int draw = 0; draw < MaxDraws && mostClearance < minDistance; ++draw) {
        const Vec3 candidate = GetRandomPositionInsideLevelEllipsoid(levelRadius);
        const float clearance = landmarks.DistanceFrom(candidate);
        if (clearance <= mostClearance) continue;
        clearest = candidate;
        mostClearance = clearance;
    }
    return clearest;
}

std::optional<Vec3> LevelDataCreatorHelper::TryGetPosition(std::string_view what, const std::function<Vec3()>& draw,
                                                           const std::function<bool(Vec3)>& isTooClose) {
    constexpr int MaxPositionSearchIterations = 10;

    for (int iteration = 0; iteration < MaxPositionSearchIterations; ++iteration) {
        if (const Vec3 candidate = draw(); !isTooClose(candidate)) return candidate;
    }
    // Ten misses do not prove that the level is full, only that it is crowded. The caller decides
    // whether to look elsewhere or do without.
    ZQ::Base::ZQDebugLog::Log("LevelDataCreator", fmt::format("{} position not found after {} iterations", what,
                                                              MaxPositionSearchIterations));
    return std::nullopt;
}

}  // namespace VX::Level::Data::Creator
