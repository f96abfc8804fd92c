#pragma once

#include "battle/ai/OAIEvaluator.h"
#include "engine/content/Asset.h"

// One move, or none.
struct OAIActionResult {
    static const OAIActionResult Empty;

    bool IsEmpty() const { return FromPlanetId == -1 || ToPlanetId == -1; }
    friend bool operator==(const OAIActionResult&, const OAIActionResult&) = default;

    int FromPlanetId = -1;
    int ToPlanetId = -1;
};
inline constexpr OAIActionResult OAIActionResult::Empty{};

// Something that an opponent can decide to do: its considerations say how much it wants to, and Execute picks the move.
// Among equally good moves the first wins, and an action with nothing to choose from gives the empty result.
class OAIAction : public Asset {
public:
    void Declare(Fields& fields) override;

    virtual float Evaluate(const OAIContext& context, OAIEvaluator& evaluator) const {
        return evaluator.EvaluateAverage(context, considerations);
    }
    virtual OAIActionResult Execute(const OAIContext& context) const = 0;

protected:
    OAIConsiderationList considerations;
};

class OAIActionIdle final : public OAIAction {
public:
    OAIActionResult Execute(const OAIContext&) const override { return OAIActionResult::Empty; }
};

// An action that any one of its considerations can rule out.
class OAIActionAllOrNothing : public OAIAction {
public:
    float Evaluate(const OAIContext& context, OAIEvaluator& evaluator) const override {
        return evaluator.EvaluateAllOrNothing(context, considerations);
    }
};

// Attacks the best of the enemy's planets.
class OAIActionAttack final : public OAIActionAllOrNothing {
public:
    OAIActionResult Execute(const OAIContext& context) const override;
};

// Attacks a weaker enemy at an unowned planet.
class OAIActionAttackColonizator final : public OAIActionAllOrNothing {
public:
    OAIActionResult Execute(const OAIContext& context) const override;
};

// Takes the shortest way from a safe planet to an unowned one that is free of ships.
class OAIActionColonize final : public OAIActionAllOrNothing {
public:
    OAIActionResult Execute(const OAIContext& context) const override;
};

// Sends many ships from close by to the most threatened planet.
class OAIActionDefend final : public OAIActionAllOrNothing {
public:
    OAIActionResult Execute(const OAIContext& context) const override;
};

// Leaves the worst fight for a safe planet.
class OAIActionFlee final : public OAIActionAllOrNothing {
public:
    OAIActionResult Execute(const OAIContext& context) const override;
};

// Leaves the worst fight for one that can be won, or else for a safe planet.
class OAIActionFleeToAttack final : public OAIActionAllOrNothing {
public:
    OAIActionResult Execute(const OAIContext& context) const override;
};
