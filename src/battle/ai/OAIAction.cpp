/*
 * Turns the lists that OAIContext has worked out into one concrete move for each kind of action.
 * An Execute ranks the candidates of a list with Highest or HighestScore, or searches pairs of
 * planets itself, and Move makes the winner into a pair of planet ids. The code only reads the
 * context, so the context has to be refreshed beforehand. Carrying out the move is left to whoever
 * receives the result.
 */
#include "battle/ai/OAIAction.h"

#include <algorithm>

#include "battle/ai/OAIConsideration.h"
#include "battle/ai/OAIContext.h"
#include "battle/planets/PlanetDataExtensions.h"
#include "engine/content/Fields.h"

namespace {

// The first entry with the highest value; null for an empty list.
template <class Entry, class Value>
const Entry* Highest(const std::vector<Entry>& entries, Value value) {
    // The empty list has to be caught first, since max_element would return the end, which must
    // not be dereferenced. The pointer leads into the caller's list and holds only until that list
    // changes.
    return entries.empty() ? nullptr : &*std::ranges::max_element(entries, {}, value);
}

template <class Entry>
const Entry* HighestScore(const std::vector<Entry>& entries) {
    return Highest(entries, &Entry::score);
}

// Accepting null on either side lets callers pass on a search that found nothing without a check
// of their own.
OAIActionResult Move(const PlanetData* from, const PlanetData* to) {
    return from && to ? OAIActionResult{from->Id(), to->Id()} : OAIActionResult::Empty;
}

OAIActionResult AttackBestTarget(const std::vector<OAIContext::PlanetTargetData>& targets) {
    const auto* best = HighestScore(targets);
    return best ? Move(best->planet, best->planetTarget) : OAIActionResult::Empty;
}

// Despite the name, a fleeing group makes for the far and thinly held planets; one without ships beats them all.
const PlanetData* GetClosestSafePlanet(const OAIContext& context, const PlanetData* from) {
    const auto* refuge = Highest(context.PlanetsSafe, [&](const OAIContext::PlanetSafeData& safe) {
        // A squared distance of 100 with 5 ships gives 20, and 36 with 1 ship gives 36, so the
        // second planet wins. A planet without ships divides by zero, which gives infinity for
        // floats. The starting planet is never in this list, because both callers take it from a
        // fight away from own planets.
        return OAIContext::SqrDistance(from, safe.planet) / safe.score;
    });
    return refuge ? refuge->planet : nullptr;
}

}  // namespace

// The actions declare no further fields, so this one declaration serves them all.
void OAIAction::Declare(Fields& fields) { fields.Add("considerations", considerations); }

OAIActionResult OAIActionAttack::Execute(const OAIContext& context) const {
    return AttackBestTarget(context.PlanetTargetsEnemy);
}

// The targets here are unowned planets where an enemy group is already in orbit; those without one
// are left out when the context builds the list.
OAIActionResult OAIActionAttackColonizator::Execute(const OAIContext& context) const {
    return AttackBestTarget(context.PlanetTargetsEmpty);
}

OAIActionResult OAIActionColonize::Execute(const OAIContext& context) const {
    OAIActionResult best;
    float bestSqrDistance = Math::Infinity;
    for (const PlanetData* empty : context.PlanetsEmpty) {
        if (!PlanetDataExtensions::HasNoOrbitingSpaceshipGroups(empty)) continue;
        for (const OAIContext::PlanetSafeData& safe : context.PlanetsSafe) {
            const float sqrDistance = OAIContext::SqrDistance(safe.planet, empty);
            // Equal distances keep the earlier pair: after 25, a 16 takes over, and a second 16
            // does not.
            if (sqrDistance >= bestSqrDistance) continue;
            bestSqrDistance = sqrDistance;
            best = Move(safe.planet, empty);
        }
    }
    return best;
}

OAIActionResult OAIActionDefend::Execute(const OAIContext& context) const {
    const auto* threatened = HighestScore(context.PlanetsInDanger);
    if (!threatened) return OAIActionResult::Empty;

    const auto* defender = Highest(context.PlanetsSafe, [&](const OAIContext::PlanetSafeData& safe) {
        // Weighs strength against distance: 30 ships at a squared distance of 100 give 0.3, while
        // 10 ships at 25 give 0.4 and are sent instead. The threatened planet cannot be chosen to
        // help itself, since a planet is either safe or in danger.
        return safe.score / OAIContext::SqrDistance(threatened->planet, safe.planet);
    });
    return defender ? Move(defender->planet, threatened->planet) : OAIActionResult::Empty;
}

OAIActionResult OAIActionFlee::Execute(const OAIContext& context) const {
    const auto* worst = HighestScore(context.PlanetFailingBattles);
    return worst ? Move(worst->planet, GetClosestSafePlanet(context, worst->planet)) : OAIActionResult::Empty;
}

OAIActionResult OAIActionFleeToAttack::Execute(const OAIContext& context) const {
    const auto* worst = HighestScore(context.PlanetFailingBattles);
    if (!worst) return OAIActionResult::Empty;

    // The group cannot be sent to the planet where it already is: the enemy outnumbers it there,
    // so the odds are below one half and FindBestTarget passes it over.
    const PlanetData* target =
        context.FindBestTarget(worst->planet, worst->spaceshipGroupOwned, context.PlanetsEnemy).planetTarget;
    return Move(worst->planet, target ? target : GetClosestSafePlanet(context, worst->planet));
}
