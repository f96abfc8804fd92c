#pragma once

#include <vector>

#include "foundation/settings/PlayerName.h"

class PlanetData;
class PlanetDataManager;
class PlayerData;
class SpaceshipGroupData;
class SpaceshipGroupDataManager;

// One computer player's view of the battle. It points into the level's records, so it holds only from one Refresh
// until the battle moves on. Dead planets are left out; the lists keep the level's order.
class OAIContext {
public:
    struct PlanetSafeData {
        const PlanetData* planet;
        const SpaceshipGroupData* spaceshipGroupOwned;  // may be null
        float score;                                    // own ships there
    };
    struct PlanetInDangerData {
        const PlanetData* planet;
        const SpaceshipGroupData* enemyPresent;  // the biggest of each; either may be null
        const SpaceshipGroupData* EnemyApproaching;
        float score;  // by how many ships those two outnumber the defenders
    };
    struct PlanetTargetData {
        const PlanetData* planet;
        const PlanetData* planetTarget;
        float score;  // the odds, over the squared distance
    };
    struct PlanetBattleData {
        const PlanetData* planet;
        const SpaceshipGroupData* spaceshipGroupOwned;
        const SpaceshipGroupData* spaceshipGroupEnemy;
        float score;  // own ships times the enemy's surplus
    };

    void Initialize(const ::PlayerData* playerData, const PlanetDataManager* planets,
                    const SpaceshipGroupDataManager* groups);
    void Refresh();

    // The best of `candidates` for the group at `source` to attack: the nearest for its odds, among those
    // where it outnumbers the biggest enemy group. A planet that nobody owns or contests is left to colonising.
    // Without such a planet, `planetTarget` is null.
    PlanetTargetData FindBestTarget(const PlanetData* source, const SpaceshipGroupData* group,
                                    const std::vector<const PlanetData*>& candidates) const;

    static float SqrDistance(const PlanetData* a, const PlanetData* b);

    const ::PlayerData* PlayerData = nullptr;
    std::vector<const PlanetData*> PlanetsOwned;
    std::vector<const PlanetData*> PlanetsEnemy;
    std::vector<const PlanetData*> PlanetsEmpty;
    std::vector<PlanetSafeData> PlanetsSafe;
    std::vector<PlanetInDangerData> PlanetsInDanger;
    // At most one of each for every own planet whose group is alone there.
    std::vector<PlanetTargetData> PlanetTargetsEnemy;
    std::vector<PlanetTargetData> PlanetTargetsEmpty;
    std::vector<PlanetBattleData> PlanetFailingBattles;  // away from own planets

private:
    PlayerName Me() const;
    void RefreshGroups();
    void RefreshPlanets();
    void RefreshTargets();
    void RefreshSafety();
    void RefreshBattles();
    const SpaceshipGroupData* GetBiggestApproachingEnemy(const PlanetData* planet) const;

    const PlanetDataManager* levelPlanets = nullptr;
    const SpaceshipGroupDataManager* levelGroups = nullptr;
    std::vector<const SpaceshipGroupData*> groupsOwned;
    std::vector<const SpaceshipGroupData*> groupsEnemy;
};
