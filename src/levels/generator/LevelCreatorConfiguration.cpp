/*
 * Reads the ranges of one quick-battle difficulty from content, sets their limits and draws from
 * them. Declare checks each range by itself and then the planet ranges together. The templates are
 * defined here and not in the header, so other files can link only the int and float versions
 * instantiated below.
 */
#include "levels/generator/LevelCreatorConfiguration.h"

#include <fmt/core.h>

#include "engine/content/Fields.h"

namespace VX::Level::Data::Creator::Configuration {
namespace {

template <class T>
void AddRange(Fields& fields, std::string_view name, LevelRange<T>& range, T min, T max) {
    fields.Add(name, range);
    // The range is captured by reference, so the check judges what it holds when the check runs,
    // not what it holds now.
    fields.Check(
        name, [&range, min, max] { return range.GuaranteedMin >= min && range.ReachableMax <= max; },
        fmt::format("must lie within {} to {}", min, max));
}

}  // namespace

template <class T>
LevelRange<T> LevelRange<T>::FromNode(const Node& node) {
    if (node.IsScalar()) return {ReadValue<T>(node), ReadValue<T>(node)};

    const auto ends = ReadValue<std::vector<T>>(node);
    if (ends.size() != 2 || ends[0] > ends[1]) node.Reject("must be [min, max]");
    return {ends[0], ends[1]};
}

template <class T>
T LevelRange<T>::GetRandom() const {
    // Random::Range leaves out the upper end for ints: {1, 2} must ask for 1 to 3 to draw a 2 as
    // well.
    return Random::Range(GuaranteedMin, std::is_integral_v<T> ? ReachableMax + 1 : ReachableMax);
}

template struct LevelRange<int>;
template struct LevelRange<float>;

void LevelCreatorConfiguration::Declare(Fields& fields) {
    AddRange(fields, "EnemiesCount", EnemiesCount, 1, EnemiesLimit);
    AddRange(fields, "PlayerUnits", PlayerUnits, 1, UnitsLimit);
    AddRange(fields, "EnemyUnits", EnemyUnits, 1, UnitsLimit);
    AddRange(fields, "PlanetsPerPlayer", PlanetsPerPlayer, 1, PlanetsPerPlayerLimit);
    AddRange(fields, "UnoccupiedPlanetsCount", UnoccupiedPlanetsCount, 0, UnoccupiedPlanetsLimit);
    AddRange(fields, "DistanceBetweenPlanets", DistanceBetweenPlanets, MinDistanceBetweenPlanets,
             MaxDistanceBetweenPlanets);
    fields.Check(
        "UnoccupiedPlanetsCount", [this] { return KeepsPlanetsLimit(); }, "allows more than nine planets in all");
}

void LevelCreatorConfiguration::ResetToDefault() {
    *this = {};
    // Has to follow the assignment above, which puts back the initial 22 to 26.
    DistanceBetweenPlanets = {20, 23};
}

bool LevelCreatorConfiguration::KeepsPlanetsLimit() const {
    // The + 1 is the human. Summing the upper ends covers the worst draw: the defaults give 3 * 2
    // + 3 = 9, just within the limit.
    const int players = EnemiesCount.ReachableMax + 1;
    return players * PlanetsPerPlayer.ReachableMax + UnoccupiedPlanetsCount.ReachableMax <= PlanetsLimit;
}

}  // namespace VX::Level::Data::Creator::Configuration
