#pragma once

#include "engine/content/Asset.h"

// The size of a planet, and of all that belongs to it, by its population.
class PlanetScaleSettings final : public Asset {
public:
    static constexpr int MinPopulation = 30;
    static constexpr int MaxPopulation = 90;
    static constexpr float MinScale = 0.5f;
    static constexpr float MaxScale = 2;

    void Declare(Fields& fields) override;

    float GetScaleForPopulation(int population) const {
        if (population <= smallPopulationPlanet) return smallScalePlanet;
        return population <= mediumPopulationPlanet ? mediumScalePlanet : largeScalePlanet;
    }

private:
    // The highest population of each size. A planet above the last is large too.
    int smallPopulationPlanet = 30;
    int mediumPopulationPlanet = 60;
    int largePopulationPlanet = 90;
    float smallScalePlanet = 0.6f;
    float mediumScalePlanet = 1;
    float largeScalePlanet = 1.66f;
};
