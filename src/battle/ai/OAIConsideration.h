#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Curve.h"

class OAIContext;

// Measures one thing about the battle, and says through its curve how much that speaks for an action.
class OAIConsideration : public Asset {
public:
    void Declare(Fields& fields) override;
    float UtilityScore(const OAIContext& context) const { return utilityCurve.Evaluate(PropertyScore(context)); }

protected:
    virtual float PropertyScore(const OAIContext& context) const = 0;

private:
    Curve utilityCurve;
};

// The share of all planets that are unowned and free of ships.
class OAIConsiderationPlanetsAttractiveToColonize final : public OAIConsideration {
    float PropertyScore(const OAIContext& context) const override;
};

// Own planets that could drive a weaker enemy off an unowned planet, for each unowned planet. It can exceed 1.
class OAIConsiderationPlanetsColonizedByWeakerEnemy final : public OAIConsideration {
    float PropertyScore(const OAIContext& context) const override;
};

// The share of own planets that nothing threatens.
class OAIConsiderationPlanetsSafe final : public OAIConsideration {
    float PropertyScore(const OAIContext& context) const override;
};

// The share of own planets whose ships could take an enemy's planet.
class OAIConsiderationPlanetsTakenByWeakerEnemy final : public OAIConsideration {
    float PropertyScore(const OAIContext& context) const override;
};

// The share of own planets that are in danger.
class OAIConsiderationPlanetsUnsafe final : public OAIConsideration {
    float PropertyScore(const OAIContext& context) const override;
};

// 1 while an own group is losing a fight abroad, else 0.
class OAIConsiderationPlanetsWithFailingBattles final : public OAIConsideration {
    float PropertyScore(const OAIContext& context) const override;
};

// The share of own planets that are safe and hold ships.
class OAIConsiderationSpaceshipGroupsSafeToMove final : public OAIConsideration {
    float PropertyScore(const OAIContext& context) const override;
};
