/*
 * Places up to two spawn points that send a fraction of the human's units to one randomly picked
 * human planet. The planets have to be in the draft beforehand, since both the target and the free
 * places are taken from them.
 */
#include "battle/reinforcements/ReinforcementSettingsContainer.h"
#include "foundation/settings/SettingsConnector.h"
#include "levels/generator/LevelDraft.h"

namespace VX::Level::Data::Creator {

void LevelSpawnPointsDataCreator::CreateSpawnPointsData(LevelDraft& draft, int humanUnits) {
    constexpr int MaxSpawnPoints = 2;
    const ReinforcementSettingsContainer* settings = SettingsConnector::Instance()->ReinforcementSettingsContainer();

    // A copy, so that the erasing below leaves the draft's own list whole.
    PlanetDataList humanPlanets = draft.planets;
    std::erase_if(humanPlanets, [](const auto& planet) { return planet->OwnerName() != LevelDraft::Human; });
    const std::shared_ptr<PlanetData> target = LevelDataCreatorHelper::Pick(humanPlanets);

    // Rounded up: a ratio of 0.25 and 10 units give 3. A total of 0 makes the count 0 too, and the
    // loop with its divisions is skipped.
    const int total = Math::CeilToInt(settings->UnitsRatio() * static_cast<float>(humanUnits));
    // A point without a ship would bring nothing.
    const int count = std::min(Random::Range(1, MaxSpawnPoints + 1), total);

    // Collects the new points as well, to keep them apart, while planetPositions goes on holding
    // planets alone.
    Landmarks taken = draft.planetPositions;
    for (int id = 0; id < count; ++id) {
        const Vec3 position =
            LevelDataCreatorHelper::GetRandomPositionAwayFrom(taken, draft.distanceBetweenPlanets, draft.LevelRadius());
        taken.Add(position);
        draft.flightLines.Add(position, target->Position());

        IReinforcementSpawnPointDataSetter point =
            draft.spawnPoints.emplace_back(std::make_shared<ReinforcementSpawnPointData>())->Setter();
        point.SetId(id);
        point.SetTargetPlanetId(target->Id());
        point.SetOwnerName(LevelDraft::Human);
        // The first point takes the remainder: 7 units on two points become 4 and 3.
        point.SetNumberOfUnits(total / count + (id == 0 ? total % count : 0));
        point.SetTimeToArrive(settings->TimeToArrive());
        point.SetTimeToAppear(0);
        point.SetPosition(position);
        point.SetIsPermanent(false);
    }
}

}  // namespace VX::Level::Data::Creator
