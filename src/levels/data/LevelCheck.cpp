/*
 * Looks through a level and words the first mistake it meets. The checks for a single type, ring
 * or owner ask the authored settings, while the helpers in the unnamed namespace ask the current
 * SettingsConnector instance, so they need one to exist. FindMistake runs the checks for whole
 * levels one after another and stops at the first text that is not empty. The level is only read.
 */
#include "levels/data/LevelCheck.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/ai/OAISettings.h"
#include "battle/planets/PlanetPrefabSettingsContainer.h"
#include "battle/planets/PlanetRingSettingsContainer.h"
#include "battle/players/HumanPlayerName.h"
#include "battle/reinforcements/ReinforcementSettingsContainer.h"
#include "foundation/settings/SettingsConnector.h"
#include "levels/data/LevelData.h"
#include "levels/finale/EndSequence.h"

namespace VX::Level::Data {

namespace {

using SpawnPoint = ReinforcementSpawnPointData;

// A player with reward points alone may never get a ship, and so can never be defeated.
bool IsSureToTakePart(const LevelData* level, PlayerName player) {
    const auto isPermanentPoint = [&](const auto& point) {
        return point->OwnerName() == player && point->IsPermanent();
    };
    // One planet owned at the start is enough, even without ships on it; otherwise one permanent
    // point is needed.
    return std::ranges::count(level->PlanetsData(), player, &PlanetData::OwnerName) > 0 ||
           std::ranges::any_of(level->ReinforcementSpawnPointsData(), isPermanentPoint);
}

// The level's own choice comes first, and the general settings stand in for a player it does not
// name. A level without custom settings has a null pointer here, hence the test before the call.
bool HasBehaviour(const LevelData* level, PlayerName player) {
    const OAISettings* custom = level->CustomAISettings().get();
    return (custom && custom->GetPlayerBehaviour(player)) ||
           SettingsConnector::Instance()->AISettings()->GetPlayerBehaviour(player);
}

std::string FindTemplateMistake(const LevelData* level) {
    const SettingsConnector* settings = SettingsConnector::Instance();
    for (const auto& planet : level->PlanetsData()) {
        if (!settings->PlanetPrefabSettingsContainer()->GetPlanetPrefab(planet->Type())) {
            return fmt::format("planet {} is of type {}, which has no template", planet->Id(),
                               EnumName(planet->Type()));
        }
    }
    for (const auto& point : level->ReinforcementSpawnPointsData()) {
        if (!settings->ReinforcementSettingsContainer()->GetReinforcementSpawnPointPrefab(point->OwnerName())) {
            return fmt::format("the reinforcements of {} have no template", EnumName(point->OwnerName()));
        }
    }
    return {};
}

std::string FindPlayerMistake(const LevelData* level) {
    const PlayerName human = HumanPlayerName();
    if (!IsSureToTakePart(level, human)) return "the human player has neither a planet nor a permanent reinforcement";

    // An owner with a reward point and nothing else is a mistake; the same owner with a planet as
    // well is not.
    for (const auto& point : level->ReinforcementSpawnPointsData()) {
        if (!IsSureToTakePart(level, point->OwnerName())) {
            return fmt::format("{} exists only through reward reinforcements", EnumName(point->OwnerName()));
        }
    }

    bool hasEnemy = false;
    for (const PlayerName player : EnumValues<PlayerName>()) {
        // None has to be skipped explicitly: unowned planets count as its planets in
        // IsSureToTakePart, so it would otherwise pass for an enemy without a behaviour. Players
        // who do not take part need no behaviour.
        if (player == PlayerName::None || player == human || !IsSureToTakePart(level, player)) continue;
        if (!HasBehaviour(level, player)) return fmt::format("{} has no behaviour", EnumName(player));
        hasEnemy = true;
    }
    return hasEnemy ? "" : "there is no enemy";
}

}  // namespace

std::string LevelCheck::FindPlanetMistake(const LevelData* level) {
    const PlanetDataList& planets = level->PlanetsData();
    if (planets.empty()) return "there are no planets";

    for (const auto& planet : planets) {
        const int id = planet->Id();
        if (id < 0) return fmt::format("planet id {} is negative", id);
        // The count includes the planet itself, so 1 is normal. With the ids 1, 2, 2 the check
        // stops at the first 2, whose count is 2.
        if (std::ranges::count(planets, id, &PlanetData::Id) > 1) return fmt::format("planet id {} is used twice", id);
        if (planet->Population() <= 0) return fmt::format("planet {} has no population", id);
    }
    // Exactly one is required; none and several are both reported with their number.
    const auto startingPlanets = std::ranges::count_if(planets, &PlanetData::IsStartingPlanet);
    return startingPlanets == 1 ? "" : fmt::format("there must be one starting planet, not {}", startingPlanets);
}

std::string LevelCheck::FindReinforcementMistake(const LevelData* level) {
    const ReinforcementSpawnPointDataList& points = level->ReinforcementSpawnPointsData();
    for (const auto& point : points) {
        const int id = point->Id();
        // Points may share the blank id; every other id must be unique.
        if (id != SpawnPoint::BlankSpawnPointId && std::ranges::count(points, id, &SpawnPoint::Id) > 1) {
            return fmt::format("reinforcement id {} is used twice", id);
        }
        if (point->OwnerName() == PlayerName::None) return fmt::format("reinforcement {} has no owner", id);
        if (std::ranges::count(level->PlanetsData(), point->TargetPlanetId(), &PlanetData::Id) == 0) {
            return fmt::format("reinforcement {} flies to planet {}, which does not exist", id,
                               point->TargetPlanetId());
        }
        // Equal times are accepted: a point that appears at 30 may arrive at 30, but not at 29.
        if (point->TimeToArrive() < point->TimeToAppear())
            return fmt::format("reinforcement {} arrives before it appears", id);
    }
    return {};
}

std::string LevelCheck::FindEndSequenceMistake(const LevelData* level) {
    // The end sequence is optional, so this test must come before it is dereferenced below.
    if (!LevelDataExtensions::HasEndSequence(level)) return {};

    for (const int id : level->EndSequence()->PlanetIds()) {
        if (std::ranges::count(level->PlanetsData(), id, &PlanetData::Id) == 0)
            return fmt::format("the finale needs planet {}, which does not exist", id);
    }
    return {};
}

std::string LevelCheck::FindPlanetTypeMistake(PlanetType type) {
    const auto* planets = SettingsConnector::Authored()->PlanetPrefabSettingsContainer();
    // None passes because it names no template to look for.
    if (type == PlanetType::None || planets->GetPlanetPrefab(type)) return {};
    return fmt::format("{} has no template in {}", EnumName(type), planets->Path());
}

std::string LevelCheck::FindRingMistake(PlanetRingType ring) {
    const auto* rings = SettingsConnector::Authored()->PlanetRingSettingsContainer();
    // GetSettings gives an object, not a pointer, so a missing ring cannot show as null. The
    // settings count as found only if they carry the ring that was asked for.
    if (ring == PlanetRingType::None || rings->GetSettings(ring).ringType == ring) return {};
    return fmt::format("{} has no textures in {}", EnumName(ring), rings->Path());
}

std::string LevelCheck::FindReinforcementOwnerMistake(PlayerName owner) {
    const auto* reinforcements = SettingsConnector::Authored()->ReinforcementSettingsContainer();
    // A missing owner is left to FindReinforcementMistake, which has its own words for it.
    if (owner == PlayerName::None || reinforcements->GetReinforcementSpawnPointPrefab(owner)) return {};
    return fmt::format("the reinforcements of {} have no template in {}", EnumName(owner), reinforcements->Path());
}

std::string LevelCheck::FindMistake(const LevelData* level) {
    // The order decides which mistake is reported. A level without planets is told so, rather than
    // that its reinforcements fly to a planet that does not exist. Reinforcements without an owner
    // are also caught before the later checks look up templates and behaviours by owner.
    for (const auto find : {FindPlanetMistake, FindReinforcementMistake, FindEndSequenceMistake, FindTemplateMistake,
                            FindPlayerMistake}) {
        if (std::string mistake = find(level); !mistake.empty()) return mistake;
    }
    return {};
}

}  // namespace VX::Level::Data
