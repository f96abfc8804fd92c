#pragma once

#include <memory>
#include <utility>
#include <vector>

class OAIConsideration;
class OAIContext;

using OAIConsiderationList = std::vector<std::shared_ptr<const OAIConsideration>>;

// Scores actions for one agent. A consideration that several actions share is worked out once in a think.
class OAIEvaluator {
public:
    OAIEvaluator();

    // Begins a new think.
    void Refresh() { considerationUtilityScores.clear(); }

    float GetConsiderationUtilityScore(const OAIConsideration* consideration, const OAIContext& context);
    // Both give the mean utility, or 0 without considerations. With the second, any utility of 0 is a veto.
    float EvaluateAverage(const OAIContext& context, const OAIConsiderationList& considerations);
    float EvaluateAllOrNothing(const OAIContext& context, const OAIConsiderationList& considerations);

private:
    std::vector<std::pair<const OAIConsideration*, float>> considerationUtilityScores;
};
