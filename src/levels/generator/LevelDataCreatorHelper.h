#pragma once

#include <functional>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"

namespace VX::Level::Data::Creator {

// Places that newcomers keep clear of: segments, of which a point is the shortest.
class Landmarks {
public:
    void Add(Vec3 point) { Add(point, point); }
    void Add(Vec3 start, Vec3 end) { segments.push_back({start, end}); }

    float DistanceFrom(Vec3 position) const;  // to the nearest; infinite when there is none
    bool IsTooClose(Vec3 position, float minDistance) const { return DistanceFrom(position) < minDistance; }

private:
    struct Segment {
        Vec3 start, end;
    };
    std::vector<Segment> segments;
};

// The generator's random draws. A level lies in an ellipsoid around the origin that is flatter below than above.
class LevelDataCreatorHelper {
public:
    static constexpr float LevelEllipsoidTopFlattening = 0.6f;
    static constexpr float LevelEllipsoidBottomFlattening = 0.3f;

    // From 0 to 1; a bias above 1 favours small values.
    static float BiasedRandom(float bias) { return std::pow(Random::Value(), bias); }
    static float BiasedRange(float min, float max) { return Math::LerpUnclamped(min, max, BiasedRandom(2)); }
    static bool Chance(float probability) { return Random::Value() <= probability; }
    template <class List>
    static auto Pick(const List& list) {
        return list[Random::Range(0, static_cast<int>(std::size(list)))];
    }
    // Any way round, and leaning by up to `maxTilt` degrees.
    static Quat GetRandomUprightRotation(float maxTilt);

    static Vec3 GetRandomPositionInsideEllipsoid(float radius, float flattenVerticalAxis);
    static Vec3 GetRandomPositionInsideEllipsoid(float radius, Vec3 flattenAxis);
    static Vec3 GetRandomPositionInsideLevelEllipsoid(float radius);
    static Vec3 GetRandomPositionOnLevelEllipsoid(float radius);
    static float GetRandomVerticalPositionInsideLevelEllipsoid(float radius);

    // For what the level must have: a place `minDistance` clear, or, in a crowded level, the clearest one found.
    static Vec3 GetRandomPositionAwayFrom(const Landmarks& landmarks, float minDistance, float levelRadius);
    // For what it can do without: the first of a few draws that is not too close. `what` names it in the log.
    static std::optional<Vec3> TryGetPosition(std::string_view what, const std::function<Vec3()>& draw,
                                              const std::function<bool(Vec3)>& isTooClose);
};

}  // namespace VX::Level::Data::Creator
