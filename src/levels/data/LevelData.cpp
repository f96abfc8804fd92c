/*
 * Answers questions about a level with one pass over its planets or spawn points, and makes copies
 * of it. The queries store nothing, and the planets they return are plain pointers to records that
 * the level still owns. Copy builds a new level through ILevelDataSetter with planet and spawn
 * point records of its own, so that a battle can change them without touching the source.
 */
#include "levels/data/LevelData.h"

#include <algorithm>
#include <limits>

#include "battle/planets/PlanetDataExtensions.h"
#include "battle/players/HumanPlayerName.h"

namespace VX::Level::Data {

namespace {

// Copying the vector alone would copy only the shared pointers, and both levels would then change
// the same records. The order is kept.
template <class Record>
std::vector<std::shared_ptr<Record>> CopyEach(const std::vector<std::shared_ptr<Record>>& records,
                                              std::shared_ptr<Record> (*copy)(const Record*)) {
    std::vector<std::shared_ptr<Record>> copies;
    copies.reserve(records.size());
    for (const auto& record : records) copies.push_back(copy(record.get()));
    return copies;
}

}  // namespace

Vec3 LevelDataExtensions::GetCenterPosition(const LevelData* level) {
    Vec3 sum(0);
    for (const auto& planet : level->PlanetsData()) sum += planet->Position();
    // Needs at least one planet, since the sum is divided by their number.
    return sum / static_cast<float>(level->PlanetsData().size());
}

PlanetData* LevelDataExtensions::GetFurthestPlanetFromPosition(const LevelData* level, Vec3 position, float& distance) {
    PlanetData* furthest = nullptr;
    // Starts below every real distance, so that even a planet exactly at the position, at distance
    // 0, is taken. Without planets the result is null and the distance keeps this value.
    distance = std::numeric_limits<float>::lowest();
    for (const auto& planet : level->PlanetsData()) {
        const float planetDistance = glm::distance(planet->Position(), position);
        if (planetDistance > distance) {
            furthest = planet.get();
            distance = planetDistance;
        }
    }
    return furthest;
}

float LevelDataExtensions::GetFurthestPlanetDistanceFromPosition(const LevelData* level, Vec3 position) {
    float distance = 0;
    GetFurthestPlanetFromPosition(level, position, distance);
    return distance;
}

float LevelDataExtensions::GetMinY(const LevelData* level) {
    // This is also the result for a level without planets.
    float minY = std::numeric_limits<float>::max();
    for (const auto& planet : level->PlanetsData()) minY = std::min(minY, planet->Position().y);
    return minY;
}

PlanetData* LevelDataExtensions::GetStartingPlanet(const LevelData* level) {
    const auto found = std::ranges::find_if(level->PlanetsData(), &PlanetData::IsStartingPlanet);
    // Null when no planet is marked as the start, the first one when several are.
    return found == level->PlanetsData().end() ? nullptr : found->get();
}

int LevelDataExtensions::GetReinforcementNonPermanentNumberOfUnits(const LevelData* level) {
    return GetReinforcementNonPermanentNumberOfUnits(level, HumanPlayerName());
}

int LevelDataExtensions::GetReinforcementNonPermanentNumberOfUnits(const LevelData* level, PlayerName ownerName) {
    int units = 0;
    for (const auto& point : level->ReinforcementSpawnPointsData()) {
        // Adds up ships, not points: two reward points with 10 and 5 ships give 15, and a
        // permanent point adds nothing.
        if (!point->IsPermanent() && point->OwnerName() == ownerName) units += point->NumberOfUnits();
    }
    return units;
}

// LevelData cannot be copied directly, so each of its fields is passed on by hand. A field added
// there needs a line here, or copies will hold its default.
std::shared_ptr<LevelData> LevelDataExtensions::Copy(const LevelData* level) {
    auto copy = std::make_shared<LevelData>();
    ILevelDataSetter setter = copy->Setter();
    setter.SetLevelIndex(level->LevelIndex());
    setter.SetSkyboxType(level->SkyboxType());
    setter.SetPlanetsData(CopyEach(level->PlanetsData(), &PlanetDataExtensions::Copy));
    setter.SetDecorationData(level->DecorationData());
    setter.SetReinforcementSpawnPointsData(
        CopyEach(level->ReinforcementSpawnPointsData(), &ReinforcementSpawnPointDataExtensions::Copy));
    setter.SetCustomAISettings(level->CustomAISettings());
    setter.SetEndSequence(level->EndSequence());
    setter.SetCameraData(level->CameraData());
    return copy;
}

}  // namespace VX::Level::Data
