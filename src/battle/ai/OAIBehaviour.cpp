/*
 * Loads an opponent's behaviour from content, draws its thinking pauses and picks the action with
 * the best score.
 */
#include "battle/ai/OAIBehaviour.h"

#include "battle/ai/OAIAction.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"

void OAIBehaviour::Declare(Fields& fields) {
    fields.Required("cooldownCurve", cooldownCurve);
    fields.Add("actionIdle", actionIdle);
    fields.Add("actions", actions);
}

float OAIBehaviour::Cooldown() const { return cooldownCurve.Evaluate(Random::Value()); }

const OAIAction* OAIBehaviour::Evaluate(const OAIContext& context, OAIEvaluator& evaluator) const {
    const OAIAction* topAction = actionIdle.get();
    float topScore = 0;
    for (const auto& action : actions) {
        const float score = action->Evaluate(context, evaluator);
        // Starting from 0 with a strict comparison, scores of 0, 0.4 and 0.4 select the second
        // action; if none exceeds 0, the idle action stays.
        if (score <= topScore) continue;
        topScore = score;
        topAction = action.get();
    }
    return topAction;
}
