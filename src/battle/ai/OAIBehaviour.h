#pragma once

#include <memory>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Curve.h"

class OAIAction;
class OAIContext;
class OAIEvaluator;

// An opponent's personality: how often it thinks, and what it can decide.
class OAIBehaviour final : public Asset {
public:
    void Declare(Fields& fields) override;

    // Seconds until the next think, drawn anew each time.
    float Cooldown() const;
    // The first action with the highest score above 0, or else the idle action.
    const OAIAction* Evaluate(const OAIContext& context, OAIEvaluator& evaluator) const;

private:
    Curve cooldownCurve;  // from a uniform random value to seconds
    std::shared_ptr<const OAIAction> actionIdle;
    std::vector<std::shared_ptr<const OAIAction>> actions;
};
