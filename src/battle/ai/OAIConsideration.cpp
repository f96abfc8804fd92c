/*
 * Measures the battle for the opponents' decisions. Each PropertyScore reduces the context's lists
 * to one number, mostly through Share, and the base class feeds that number into the curve loaded
 * by Declare. The lists must be fresh, as nothing is recomputed here.
 */
#include "battle/ai/OAIConsideration.h"

#include <algorithm>

#include "battle/ai/OAIContext.h"
#include "battle/planets/PlanetDataExtensions.h"
#include "engine/content/Fields.h"

namespace {

// 3 of 4 gives 0.75. An empty whole gives 0 instead of a division by zero, for instance when the
// player has no planets left.
float Share(size_t part, size_t whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0; }

}  // namespace

void OAIConsideration::Declare(Fields& fields) { fields.Required("utilityCurve", utilityCurve); }

float OAIConsiderationPlanetsAttractiveToColonize::PropertyScore(const OAIContext& context) const {
    return Share(std::ranges::count_if(context.PlanetsEmpty, PlanetDataExtensions::HasNoOrbitingSpaceshipGroups),
                 context.PlanetsEmpty.size() + context.PlanetsOwned.size() + context.PlanetsEnemy.size());
}

// The targets are counted by own planet, not by target: 3 own planets that could all attack the
// same one of 2 unowned planets give 1.5.
float OAIConsiderationPlanetsColonizedByWeakerEnemy::PropertyScore(const OAIContext& context) const {
    return Share(context.PlanetTargetsEmpty.size(), context.PlanetsEmpty.size());
}

float OAIConsiderationPlanetsSafe::PropertyScore(const OAIContext& context) const {
    return Share(context.PlanetsSafe.size(), context.PlanetsOwned.size());
}

float OAIConsiderationPlanetsTakenByWeakerEnemy::PropertyScore(const OAIContext& context) const {
    return Share(context.PlanetTargetsEnemy.size(), context.PlanetsOwned.size());
}

float OAIConsiderationPlanetsUnsafe::PropertyScore(const OAIContext& context) const {
    return Share(context.PlanetsInDanger.size(), context.PlanetsOwned.size());
}

float OAIConsiderationPlanetsWithFailingBattles::PropertyScore(const OAIContext& context) const {
    return context.PlanetFailingBattles.empty() ? 0 : 1;
}

float OAIConsiderationSpaceshipGroupsSafeToMove::PropertyScore(const OAIContext& context) const {
    // The safe list also holds planets without ships that nothing threatens; their score is 0, and
    // the filter drops them.
    return Share(std::ranges::count_if(context.PlanetsSafe, [](const auto& safe) { return safe.score > 0; }),
                 context.PlanetsOwned.size());
}
