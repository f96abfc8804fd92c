/*
 * Builds one player's picture of the battle from the level's records. Refresh first sorts the
 * groups and the living planets by owner, and then derives from those lists the possible targets,
 * the safe and endangered planets, and the losing fights. Initialize must run before it, to supply
 * the player and the two data managers. The lists hold plain pointers to records that belong to
 * the level, so they are rebuilt from scratch each time.
 */
#include "battle/ai/OAIContext.h"

#include "battle/groups/SpaceshipGroupDataManager.h"
#include "battle/planets/PlanetDataExtensions.h"
#include "battle/planets/PlanetDataManager.h"
#include "battle/players/PlayerData.h"

namespace {

// Lets a missing group count as no ships, so that the sums below need no null checks.
int CountOf(const SpaceshipGroupData* group) { return group ? group->Count() : 0; }

}  // namespace

// The leading colons name the class; inside OAIContext, plain PlayerData is the member.
void OAIContext::Initialize(const ::PlayerData* playerData, const PlanetDataManager* planets,
                            const SpaceshipGroupDataManager* groups) {
    PlayerData = playerData;
    levelPlanets = planets;
    levelGroups = groups;

    // No list outgrows these, so that thinking allocates nothing.
    const auto reserve = [count = planets->PlanetsData().size()](auto&... lists) { (lists.reserve(count), ...); };
    reserve(PlanetsOwned, PlanetsEnemy, PlanetsEmpty, PlanetsSafe, PlanetsInDanger, PlanetTargetsEnemy,
            PlanetTargetsEmpty, PlanetFailingBattles);
    Refresh();
}

// The first two steps fill the lists that the other three read, so they have to stay in front.
void OAIContext::Refresh() {
    RefreshGroups();
    RefreshPlanets();
    RefreshTargets();
    RefreshSafety();
    RefreshBattles();
}

// Scores divide by this square, so a planet twice as far away counts a quarter as much.
float OAIContext::SqrDistance(const PlanetData* a, const PlanetData* b) {
    return Math::SqrLength(a->Position() - b->Position());
}

PlayerName OAIContext::Me() const { return PlayerData->Name(); }

// Whatever is not the player's own counts as an enemy, whoever it belongs to.
void OAIContext::RefreshGroups() {
    groupsOwned.clear();
    groupsEnemy.clear();
    for (const auto& group : levelGroups->SpaceshipGroupsData()) {
        (group->OwnerName() == Me() ? groupsOwned : groupsEnemy).push_back(group.get());
    }
}

void OAIContext::RefreshPlanets() {
    PlanetsOwned.clear();
    PlanetsEnemy.clear();
    PlanetsEmpty.clear();
    for (const auto& planet : levelPlanets->PlanetsData()) {
        // Targets and safety are derived from these three lists, so this check keeps dead planets
        // out of them as well.
        if (PlanetDataExtensions::IsDead(planet.get())) continue;
        const PlayerName owner = planet->OwnerName();
        (owner == PlayerName::None ? PlanetsEmpty
         : owner == Me()           ? PlanetsOwned
                                   : PlanetsEnemy)
            .push_back(planet.get());
    }
}

void OAIContext::RefreshTargets() {
    PlanetTargetsEnemy.clear();
    PlanetTargetsEmpty.clear();
    for (const PlanetData* planet : PlanetsOwned) {
        const SpaceshipGroupData* group = PlanetDataExtensions::GetPlayerSpaceshipGroup(planet, Me());
        // Only a group that is alone at its planet may attack from there; one that shares the
        // orbit is passed over. The same group can still enter both target lists, once for an
        // owned and once for an unowned planet.
        if (!group || PlanetDataExtensions::HasMultipleOrbitingSpaceshipGroups(planet)) continue;

        if (const auto best = FindBestTarget(planet, group, PlanetsEnemy); best.planetTarget) {
            PlanetTargetsEnemy.push_back(best);
        }
        if (const auto best = FindBestTarget(planet, group, PlanetsEmpty); best.planetTarget) {
            PlanetTargetsEmpty.push_back(best);
        }
    }
}

OAIContext::PlanetTargetData OAIContext::FindBestTarget(const PlanetData* source, const SpaceshipGroupData* group,
                                                        const std::vector<const PlanetData*>& candidates) const {
    constexpr float EvenOdds = 0.5f;

    PlanetTargetData best{source, nullptr, -Math::Infinity};
    for (const PlanetData* candidate : candidates) {
        const SpaceshipGroupData* enemy = PlanetDataExtensions::GetBiggestEnemySpaceshipGroup(candidate, Me());
        // With neither an enemy group nor an owner there is nothing to attack.
        if (!enemy && !PlanetDataExtensions::HasOwner(candidate)) continue;

        const auto own = static_cast<float>(group->Count());
        // 30 ships against 10 give 0.75, and 10 against 10 give 0.5, which is not enough below. An
        // owned planet without an enemy group counts as a certain win.
        const float odds = enemy ? own / (own + static_cast<float>(enemy->Count())) : 1;
        // Nearness can outweigh the odds: 0.75 at a squared distance of 25 gives 0.03, more than a
        // certain win at 100 with 0.01.
        const float score = odds / SqrDistance(source, candidate);
        if (odds > EvenOdds && score > best.score) best = {source, candidate, score};
    }
    return best;
}

void OAIContext::RefreshSafety() {
    PlanetsSafe.clear();
    PlanetsInDanger.clear();
    for (const PlanetData* planet : PlanetsOwned) {
        const SpaceshipGroupData* own = PlanetDataExtensions::GetPlayerSpaceshipGroup(planet, Me());
        const SpaceshipGroupData* present = PlanetDataExtensions::GetBiggestEnemySpaceshipGroup(planet, Me());
        const SpaceshipGroupData* approaching = GetBiggestApproachingEnemy(planet);

        // With 10 own ships, 4 enemies present and 9 approaching, the threat is 3 and the planet
        // is in danger. An exact balance gives 0 and still counts as safe, as does a planet with
        // no ships on either side.
        const int threat = CountOf(present) + CountOf(approaching) - CountOf(own);
        if (threat > 0) {
            PlanetsInDanger.push_back({planet, present, approaching, static_cast<float>(threat)});
        } else {
            PlanetsSafe.push_back({planet, own, static_cast<float>(CountOf(own))});
        }
    }
}

const SpaceshipGroupData* OAIContext::GetBiggestApproachingEnemy(const PlanetData* planet) const {
    const SpaceshipGroupData* biggest = nullptr;
    for (const SpaceshipGroupData* group : groupsEnemy) {
        // The strict comparison keeps the first of equal groups and ignores a group without ships.
        // Groups are not added up: only the biggest one on its way here counts.
        if (group->TargetPlanetId() == planet->Id() && group->Count() > CountOf(biggest)) biggest = group;
    }
    return biggest;
}

void OAIContext::RefreshBattles() {
    PlanetFailingBattles.clear();
    for (const SpaceshipGroupData* group : groupsOwned) {
        const PlanetData* planet = levelPlanets->GetPlanetData(group->OrbitingPlanetId());
        // The planet comes straight from the level here and not from the sorted lists, so dead
        // ones must be ruled out again. Fights over own planets are covered by RefreshSafety.
        if (!planet || PlanetDataExtensions::IsDead(planet) || planet->OwnerName() == Me()) continue;

        const SpaceshipGroupData* enemy = PlanetDataExtensions::GetBiggestEnemySpaceshipGroup(planet, Me());
        // Weighs what is at stake by how badly the fight goes: 5 ships against 10 score 25, but 9
        // against 10 only 9. Without an enemy, or with one no bigger than the own group, the
        // result is not above 0, so an entry always has an enemy group.
        const float score = static_cast<float>(group->Count()) * static_cast<float>(CountOf(enemy) - group->Count());
        if (score > 0) PlanetFailingBattles.push_back({planet, group, enemy, score});
    }
}
