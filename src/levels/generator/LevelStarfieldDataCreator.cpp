/*
 * Decides by chance whether the level gets starfields, draws one of three categories and adds the
 * matching decorations to the draft. The categories differ in how much they leave to chance and in
 * whether they keep clear of the planets. The small ones read the planets and their positions, so
 * those have to be in the draft first.
 */
#include "foundation/utilities/EnumHelper.h"
#include "levels/generator/LevelDraft.h"

namespace VX::Level::Data::Creator {
namespace {

using Helper = LevelDataCreatorHelper;
using enum DecorationType;

enum class StarfieldCategory { Circular, MassiveElliptical, SmallElliptical };
ENUM_NAMES(StarfieldCategory, Circular, MassiveElliptical, SmallElliptical)

constexpr DecorationType CircularTypes[] = {Decoration_Starfield_01, Decoration_Starfield_03};
constexpr DecorationType MassiveEllipticalTypes[] = {Decoration_Starfield_05, Decoration_Starfield_06,
                                                     Decoration_Starfield_07};
constexpr DecorationType SmallEllipticalTypes[] = {Decoration_Starfield_02, Decoration_Starfield_04,
                                                   Decoration_Starfield_08, Decoration_Starfield_09,
                                                   Decoration_Starfield_10};
constexpr float ProbabilityOfStarfields = 0.7f;
constexpr float CircularMinScale = 1;
constexpr float CircularMaxScale = 2;
constexpr float MinDistanceToPlanets = 12;
constexpr float MinStarfieldsCount = 2;

// The ring keeps the identity rotation and is centred on the vertical axis through the origin,
// where the starting planet lies. Only its type, height and size vary.
void CreateCircularStarfieldData(LevelDraft& draft) {
    const DecorationType type = Helper::Pick(CircularTypes);
    const float scale = Helper::BiasedRange(CircularMinScale, CircularMaxScale);
    const float height = Helper::GetRandomVerticalPositionInsideLevelEllipsoid(draft.LevelRadius());
    draft.AddDecoration(draft.NextDecorationId(), type, Axis::Up * height, Quat(), scale);
}

// The place is not compared with planetPositions, so the cloud may surround planets. It keeps the
// default scale of 1.
void CreateMassiveEllipticalStarfieldData(LevelDraft& draft) {
    const DecorationType type = Helper::Pick(MassiveEllipticalTypes);
    const Quat rotation = Random::Rotation();
    const Vec3 position = Helper::GetRandomPositionInsideLevelEllipsoid(draft.LevelRadius());
    draft.AddDecoration(draft.NextDecorationId(), type, position, rotation);
}

void CreateSmallEllipticalStarfieldData(LevelDraft& draft) {
    // The upper bound of the count grows with the level: 8 planets allow 2 to 4 starfields.
    // Dividing as float keeps the half of an odd number, so 7 planets give a bound of 3.5 before
    // rounding.
    const float halfThePlanets = static_cast<float>(draft.planets.size()) / 2;
    for (int left = Math::RoundToInt(Helper::BiasedRange(MinStarfieldsCount, halfThePlanets)); left > 0; --left) {
        const DecorationType type = Helper::Pick(SmallEllipticalTypes);
        const Quat rotation = Random::Rotation();
        // Only the planets are avoided. The new position is not added to the landmarks, so small
        // starfields may overlap one another.
        const Vec3 position =
            Helper::GetRandomPositionAwayFrom(draft.planetPositions, MinDistanceToPlanets, draft.LevelRadius());
        draft.AddDecoration(draft.NextDecorationId(), type, position, rotation);
    }
}

}  // namespace

void LevelStarfieldDataCreator::CreateStarfieldsData(LevelDraft& draft) {
    // About three levels in ten end here without a starfield.
    if (!Helper::Chance(ProbabilityOfStarfields)) return;

    // There is no default case: a category added to the enum without a case here would leave the
    // level without starfields.
    switch (EnumHelper::GetRandomValue<StarfieldCategory>()) {
        case StarfieldCategory::Circular: CreateCircularStarfieldData(draft); break;
        case StarfieldCategory::MassiveElliptical: CreateMassiveEllipticalStarfieldData(draft); break;
        case StarfieldCategory::SmallElliptical: CreateSmallEllipticalStarfieldData(draft); break;
    }
}

}  // namespace VX::Level::Data::Creator
