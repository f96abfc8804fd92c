/*
 * Ties the list of difficulties and the pace of moving through it to their content fields, and
 * keeps indexes within that list. GetConfiguration throws on an index outside it, so computed
 * indexes should pass through LimitIndex first.
 */
#include "levels/generator/LevelCreatorConfigurationManager.h"

#include "engine/content/Fields.h"
#include "levels/generator/LevelCreatorConfiguration.h"

namespace VX::Level::Data::Creator::Configuration {

void LevelCreatorConfigurationManager::Declare(Fields& fields) {
    fields.Required("_configurations", _configurations);
    fields.Add("_startingIndex", _startingIndex);
    fields.Required("_victoriesToAdvanceIndex", _victoriesToAdvanceIndex);
    fields.Required("_attemptsToFallbackIndex", _attemptsToFallbackIndex);

    // An empty list fails this check too, since no index is below 0 and at least 0 at once.
    fields.Check(
        "_startingIndex", [this] { return _startingIndex >= 0 && _startingIndex < ConfigurationsCount(); },
        "is none of the configurations");
    fields.Check(
        "_victoriesToAdvanceIndex", [this] { return _victoriesToAdvanceIndex >= 0; }, "must not be negative");
    fields.Check(
        "_attemptsToFallbackIndex", [this] { return _attemptsToFallbackIndex >= 0; }, "must not be negative");
}

int LevelCreatorConfigurationManager::LimitIndex(int index) const {
    // With three configurations, -1 becomes 0 and 3 becomes 2. This needs a list that is not
    // empty.
    return Math::Clamp(index, 0, ConfigurationsCount() - 1);
}

}  // namespace VX::Level::Data::Creator::Configuration
