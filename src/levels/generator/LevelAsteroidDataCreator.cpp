/*
 * Strews asteroids through a level draft, scattered or in clusters. CreateAsteroidsData draws
 * their number and the cluster size, then an AsteroidField tries to place them one by one, clear
 * of the flight lines, the stations and the asteroids before them. The planets must be in the
 * draft by then, as their number sets how many asteroids are wanted, and a station added later
 * would not be avoided.
 */
#include "framework/base/ZQDebugLog.h"
#include "levels/generator/LevelDraft.h"

namespace VX::Level::Data::Creator {
namespace {

using Helper = LevelDataCreatorHelper;
using enum DecorationType;

constexpr DecorationType AsteroidTypes[] = {Decoration_Asteroid_01, Decoration_Asteroid_02, Decoration_Asteroid_03};
constexpr float ProbabilityOfAsteroids = 0.8f;
constexpr float MinAsteroidCount = 10;  // for each planet
constexpr float MaxAsteroidCount = 50;
constexpr float ProbabilityOfAsteroidCluster = 0.85f;
constexpr float MinAsteroidClusterSize = 8;
constexpr float MaxAsteroidClusterSize = 16;
constexpr float ClusterFlatteningFactor = 0.6f;
constexpr float MinAsteroidScale = 0.3f;
constexpr float MaxAsteroidScale = 2;
constexpr float MinDistanceToPlanets = 10;
constexpr float MinDistanceToAesthetics = 10;
constexpr float MinDistanceBetweenAsteroids = 3;

class AsteroidField {
public:
    explicit AsteroidField(LevelDraft& draft) : draft(draft) {}

    int Count() const { return count; }

    // A cluster size of 0 scatters the asteroids. One that finds no place is left out.
    void TryCreateAsteroidData(int sizeOfAsteroidCluster) {
        const DecorationType type = Helper::Pick(AsteroidTypes);
        const Quat rotation = Random::Rotation();
        const float scale = Helper::BiasedRange(MinAsteroidScale, MaxAsteroidScale);

        // The count of asteroids placed tells where in a cluster this one falls. With a size of 8,
        // counts 0, 8 and 16 start a cluster anywhere, while 1 to 7 settle by the one before.
        // Testing the size first keeps the modulo from dividing by zero.
        const bool joinsCluster = sizeOfAsteroidCluster > 0 && count % sizeOfAsteroidCluster != 0;
        std::optional<Vec3> position = joinsCluster ? TryGetNeighbouringAsteroidPosition(scale) : std::nullopt;
        // Without room beside its neighbour the asteroid goes anywhere, and the rest of the
        // cluster then gathers around it there.
        if (!position) position = TryGetRandomAsteroidPosition();
        if (!position) return;

        // The count grows only on success, so a failed try leaves no gap in the ids, and the next
        // try takes the same turn in the cluster.
        draft.AddDecoration(count++, type, *position, rotation, scale);
        asteroidPositions.Add(*position);
    }

private:
    std::optional<Vec3> TryGetNeighbouringAsteroidPosition(float scale) const {
        // A count of 0 never joins a cluster, so at least one asteroid has been added before
        // back() is read.
        const DecorationData& previous = draft.decorations.back();
        // Scales of 1 and 0.5 give a radius of 4.5. Flattened by 0.6 that reaches only 2.7
        // upwards, less than the gap of 3 checked below, so such neighbours end up beside each
        // other rather than on top.
        const float radius = scale + MinDistanceBetweenAsteroids + previous.Scale();
        return TryGetPosition("Neighbouring Asteroid", [&] {
            return previous.Position() + Helper::GetRandomPositionInsideEllipsoid(radius, ClusterFlatteningFactor);
        });
    }

    std::optional<Vec3> TryGetRandomAsteroidPosition() const {
        return TryGetPosition("Asteroid", [&] {
            return Helper::GetRandomPositionInsideLevelEllipsoid(draft.LevelRadius() + MinDistanceToPlanets);
        });
    }

    std::optional<Vec3> TryGetPosition(std::string_view what, const std::function<Vec3()>& draw) const {
        return Helper::TryGetPosition(what, draw, [&](Vec3 candidate) {
            return draft.flightLines.IsTooClose(candidate, MinDistanceToPlanets) ||
                   draft.stationPositions.IsTooClose(candidate, MinDistanceToAesthetics) ||
                   asteroidPositions.IsTooClose(candidate, MinDistanceBetweenAsteroids);
        });
    }

    LevelDraft& draft;
    Landmarks asteroidPositions;
    int count = 0;
};

}  // namespace

void LevelAsteroidDataCreator::CreateAsteroidsData(LevelDraft& draft) {
    if (!Helper::Chance(ProbabilityOfAsteroids)) return;

    // The bias squares the roll and so favours low numbers: a roll of 0.5 gives 10 + 40 * 0.25 =
    // 20 asteroids per planet.
    const int perPlanet = Math::RoundToInt(Helper::BiasedRange(MinAsteroidCount, MaxAsteroidCount));
    const bool areAsteroidsClustered = Random::Value() < ProbabilityOfAsteroidCluster;
    const int clusterSize = areAsteroidsClustered
                                ? Math::RoundToInt(Helper::BiasedRange(MinAsteroidClusterSize, MaxAsteroidClusterSize))
                                : 0;

    AsteroidField field(draft);
    const auto wanted = perPlanet * std::ssize(draft.planets);
    for (int i = 0; i < wanted; ++i) field.TryCreateAsteroidData(clusterSize);
    if (field.Count() < wanted)
        ZQ::Base::ZQDebugLog::Log("LevelDataCreator",
                                  fmt::format("Created {0} out of {1} asteroids", field.Count(), wanted));
}

}  // namespace VX::Level::Data::Creator
