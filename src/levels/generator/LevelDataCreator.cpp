/*
 * Generates a quick battle from the current difficulty and keeps it as the latest. CreateLevelData
 * first draws the shares, that is, who takes part with how many units and planets. The creators
 * then fill one shared draft in turn, and its lists end up in a new LevelData that replaces the
 * one kept before.
 */
#include "levels/generator/LevelDataCreator.h"

#include "foundation/utilities/EnumHelper.h"
#include "levels/data/LevelData.h"
#include "levels/generator/LevelCreatorConfiguration.h"
#include "levels/generator/LevelCreatorConfigurationController.h"
#include "levels/generator/LevelDraft.h"

namespace VX::Level::Data::Creator {
namespace {

using Configuration::LevelCreatorConfiguration;

// Holds no level and a radius of 0 until the first battle is generated.
struct LatestBattle {
    std::shared_ptr<const LevelData> levelData;
    float levelRadius = 0;
};
PerRun<LatestBattle> latest;

// The human, nobody, and then the enemies as they are drawn: the order in which planets are handed out.
std::vector<PlayerName> GetPlayerNames(const LevelCreatorConfiguration& configuration) {
    std::vector playerNames{LevelDraft::Human, PlayerName::None};
    for (int left = configuration.EnemiesCount.GetRandom(); left > 0; --left) {
        // The names so far are passed as those to leave out, so no enemy repeats another, the
        // human or None.
        playerNames.push_back(EnumHelper::GetRandomValue(playerNames));
    }
    return playerNames;
}

std::vector<PlayerShare> GetShares(const LevelCreatorConfiguration& configuration) {
    std::vector<PlayerShare> shares;
    for (const PlayerName name : GetPlayerNames(configuration)) {
        if (name == PlayerName::None) {
            // Unoccupied planets pass through the same list as a share of nobody's, with no units
            // and a range of their own.
            shares.push_back({name, 0, configuration.UnoccupiedPlanetsCount.GetRandom()});
        } else {
            const auto& units = name == LevelDraft::Human ? configuration.PlayerUnits : configuration.EnemyUnits;
            shares.push_back({name, units.GetRandom(), configuration.PlanetsPerPlayer.GetRandom()});
        }
    }
    return shares;
}

// Never the same sky twice in a row.
SkyboxType GetRandomSkyboxType() {
    // None is left out in either case, so before the first battle it can stand in for the previous
    // sky.
    return EnumHelper::GetRandomValue<SkyboxType>(
        {SkyboxType::None, latest->levelData ? latest->levelData->SkyboxType() : SkyboxType::None});
}

LevelCameraData CreateCameraData(const LevelData* level) {
    LevelCameraData camera;
    camera.Setter().SetRadiusOffset(LevelDataExtensions::GetFurthestPlanetDistanceFromPosition(level, Vec3(0)));
    camera.Setter().SetRotationVertical(Random::Range(MinCameraPitch, MaxCameraPitch));
    camera.Setter().SetRotationHorizontal(Random::Range(-MostCameraYaw, MostCameraYaw));
    return camera;
}

}  // namespace

void LevelDataCreator::CreateLevelData() {
    const LevelCreatorConfiguration& configuration =
        *Configuration::LevelCreatorConfigurationController::GetCurrentConfiguration();
    const std::vector<PlayerShare> shares = GetShares(configuration);

    LevelDraft draft{.distanceBetweenPlanets = configuration.DistanceBetweenPlanets.GetRandom()};
    // The order matters: the asteroids take their number from the planets and keep clear of the
    // stations, so both must be in the draft before them.
    LevelPlanetDataCreator::CreatePlanetsData(draft, shares);
    // The human is first in the names and so in the shares, which makes these the player's own
    // units.
    LevelSpawnPointsDataCreator::CreateSpawnPointsData(draft, shares.front().units);
    LevelAestheticsDataCreator::CreateAestheticsData(draft);
    LevelAsteroidDataCreator::CreateAsteroidsData(draft);
    LevelStarfieldDataCreator::CreateStarfieldsData(draft);

    const auto level = std::make_shared<Data::LevelData>();
    ILevelDataSetter setter = level->Setter();
    setter.SetLevelIndex(Data::LevelData::GeneratedLevelIndex);
    setter.SetSkyboxType(GetRandomSkyboxType());
    // The draft's lists are moved out from here on, so nothing may read them from the draft
    // afterwards.
    setter.SetPlanetsData(std::move(draft.planets));
    setter.SetReinforcementSpawnPointsData(std::move(draft.spawnPoints));
    setter.SetDecorationData(std::move(draft.decorations));
    // Comes after the planets are set, because the camera's radius offset is the distance from the
    // origin to the furthest of them.
    setter.SetCameraData(CreateCameraData(level.get()));

    *latest = {level, draft.LevelRadius()};
    // Raised last, so that a listener asking for LevelData() or LevelRadius() already gets the new
    // battle.
    OnLevelDataCreated();
}

std::shared_ptr<LevelData> LevelDataCreator::LevelData() {
    // Handing out a copy keeps callers from changing the level kept here.
    return latest->levelData ? LevelDataExtensions::Copy(latest->levelData.get()) : nullptr;
}

float LevelDataCreator::LevelRadius() { return latest->levelRadius; }

}  // namespace VX::Level::Data::Creator
