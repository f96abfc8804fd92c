/*
 * Turns a list of considerations into one utility by averaging their scores, which are kept by
 * pointer in a flat list until Refresh empties it.
 */
#include "battle/ai/OAIEvaluator.h"

#include "battle/ai/OAIConsideration.h"

OAIEvaluator::OAIEvaluator() {
    constexpr size_t UsualCount = 32;
    considerationUtilityScores.reserve(UsualCount);
}

float OAIEvaluator::GetConsiderationUtilityScore(const OAIConsideration* consideration, const OAIContext& context) {
    for (const auto& [known, utility] : considerationUtilityScores) {
        // The context is not part of the match, so a score worked out earlier stands until
        // Refresh, even for another context.
        if (known == consideration) return utility;
    }
    return considerationUtilityScores.emplace_back(consideration, consideration->UtilityScore(context)).second;
}

float OAIEvaluator::EvaluateAverage(const OAIContext& context, const OAIConsiderationList& considerations) {
    if (considerations.empty()) return 0;

    float total = 0;
    for (const auto& consideration : considerations)
        total += GetConsiderationUtilityScore(consideration.get(), context);
    return total / static_cast<float>(considerations.size());
}

float OAIEvaluator::EvaluateAllOrNothing(const OAIContext& context, const OAIConsiderationList& considerations) {
    for (const auto& consideration : considerations) {
        if (GetConsiderationUtilityScore(consideration.get(), context) == 0) return 0;
    }
    // The veto pass has filled the cache, so the average only reads it.
    return EvaluateAverage(context, considerations);
}
