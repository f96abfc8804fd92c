#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Random.h"

struct Node;

namespace VX::Level::Data::Creator::Configuration {

// Both ends can be drawn. In content it is [min, max], or one number.
template <class T>
struct LevelRange {
    static LevelRange FromNode(const Node& node);
    T GetRandom() const;

    T GuaranteedMin;
    T ReachableMax;
};

// One difficulty of quick battles: the ranges that the generator draws from. Units are ships.
class LevelCreatorConfiguration final : public Asset {
public:
    static constexpr int EnemiesLimit = 2;
    static constexpr int PlayersLimit = EnemiesLimit + 1;
    static constexpr int UnitsLimit = 60;
    static constexpr int PlanetsLimit = 9;
    static constexpr int PlanetsPerPlayerLimit = 3;
    static constexpr int UnoccupiedPlanetsLimit = 7;
    static constexpr float MinDistanceBetweenPlanets = 20;
    static constexpr float MaxDistanceBetweenPlanets = 30;

    void Declare(Fields& fields) override;
    void ResetToDefault();

    LevelRange<int> EnemiesCount{1, 2};
    LevelRange<int> PlayerUnits{10, 30};
    LevelRange<int> EnemyUnits{10, 30};  // of each enemy
    LevelRange<int> PlanetsPerPlayer{1, 2};
    LevelRange<int> UnoccupiedPlanetsCount{2, 3};
    LevelRange<float> DistanceBetweenPlanets{22, 26};

private:
    bool KeepsPlanetsLimit() const;
};

}  // namespace VX::Level::Data::Creator::Configuration
