#pragma once

#include "battle/planets/tasks/PlanetTask.h"

class PlanetTasksSettings;

// Times a planet's shipyard. Each report is one ship, and its number means nothing.
class PlanetTaskProduction final : public PlanetTask {
public:
    explicit PlanetTaskProduction(const PlanetTasksSettings& settings);

    Name TaskName() const override { return Name::Production; }
    void Execute() override;

private:
    float productionTime;       // seconds per ship
    float currentInterval = 0;  // seconds since the last attempt
};
