/*
 * Reads the populations and scales of three planet sizes from content, and checks that they are in
 * order and in range.
 */
#include "battle/planets/PlanetScaleSettings.h"

#include <algorithm>

#include "engine/content/Fields.h"

void PlanetScaleSettings::Declare(Fields& fields) {
    fields.Add("smallPopulationPlanet", smallPopulationPlanet);
    fields.Add("mediumPopulationPlanet", mediumPopulationPlanet);
    fields.Add("largePopulationPlanet", largePopulationPlanet);
    fields.Add("smallScalePlanet", smallScalePlanet);
    fields.Add("mediumScalePlanet", mediumScalePlanet);
    fields.Add("largeScalePlanet", largeScalePlanet);

    const auto populationsRise = [this] {
        // Neighbours may not be equal, but the ends may touch the limits: 30, 60, 90 passes, while
        // 30, 30, 90 fails.
        return MinPopulation <= smallPopulationPlanet && smallPopulationPlanet < mediumPopulationPlanet &&
               mediumPopulationPlanet < largePopulationPlanet && largePopulationPlanet <= MaxPopulation;
    };
    const auto scalesAreInRange = [this] {
        // Only the extremes are compared with the limits, so the scales need not rise from small
        // to large.
        const auto [least, most] = std::minmax({smallScalePlanet, mediumScalePlanet, largeScalePlanet});
        return MinScale <= least && most <= MaxScale;
    };
    fields.Check("mediumPopulationPlanet", populationsRise,
                 "the populations must rise from small to large, within 30 to 90");
    fields.Check("mediumScalePlanet", scalesAreInRange, "each scale must lie within 0.5 to 2");
}
