/*
 * Now and then adds space stations to a level draft, either one whole station or a few loose
 * parts. One roll decides whether there are any and a second which kind; each try then looks for a
 * place clear of the flight lines and of the stations before it. What finds a place goes into the
 * draft's decorations and its stationPositions, which the asteroids are checked against, so this
 * has to run before they are made.
 */
#include "levels/generator/LevelDraft.h"

namespace VX::Level::Data::Creator {
namespace {

using Helper = LevelDataCreatorHelper;
using enum DecorationType;

constexpr DecorationType SpaceStationFullTypes[] = {SpaceStation_Full, SpaceStation_Full_Broken};
constexpr DecorationType SpaceStationPartTypes[] = {SpaceStation_Part_01, SpaceStation_Part_02, SpaceStation_Part_03};
constexpr float ProbabilityOfAesthetics = 0.3f;
constexpr float ProbabilityOfSpaceStationFull = 0.3f;
constexpr int MinSpaceStationCount = 1;
constexpr int MaxSpaceStationCount = 3;
constexpr float SpaceStationFullRotationDelta = 8;
constexpr float MinDistanceToPlanets = 16;
constexpr float MinDistanceToAesthetics = 16;

void TryCreateSpaceStationData(LevelDraft& draft, bool isFull) {
    const DecorationType type = isFull ? Helper::Pick(SpaceStationFullTypes) : Helper::Pick(SpaceStationPartTypes);
    const Quat rotation = isFull ? Helper::GetRandomUprightRotation(SpaceStationFullRotationDelta) : Random::Rotation();
    const std::optional<Vec3> position = Helper::TryGetPosition(
        "Aesthetics", [&] { return Helper::GetRandomPositionInsideLevelEllipsoid(draft.LevelRadius()); },
        [&](Vec3 candidate) {
            return draft.flightLines.IsTooClose(candidate, MinDistanceToPlanets) ||
                   draft.stationPositions.IsTooClose(candidate, MinDistanceToAesthetics);
        });
    // Nothing has been added to the draft yet, so a station without a place leaves no trace.
    if (!position) return;

    draft.AddDecoration(draft.NextDecorationId(), type, *position, rotation);
    draft.stationPositions.Add(*position);
}

}  // namespace

void LevelAestheticsDataCreator::CreateAestheticsData(LevelDraft& draft) {
    if (!Helper::Chance(ProbabilityOfAesthetics)) return;

    const bool isFull = Random::Value() < ProbabilityOfSpaceStationFull;
    // Random::Range leaves out the upper end for ints, hence the + 1 for 1 to 3 parts. These are
    // tries, so fewer may appear.
    const int tries = isFull ? 1 : Random::Range(MinSpaceStationCount, MaxSpaceStationCount + 1);
    for (int i = 0; i < tries; ++i) TryCreateSpaceStationData(draft, isFull);
}

}  // namespace VX::Level::Data::Creator
