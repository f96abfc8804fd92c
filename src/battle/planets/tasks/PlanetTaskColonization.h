#pragma once

#include "battle/planets/tasks/PlanetTask.h"

class PlanetTasksSettings;

// Times the colonisation by the one group at a planet; more ships gain faster. Each step reports the whole ownership
// gained, which may be 0, and carries the fraction over.
class PlanetTaskColonization final : public PlanetTask {
public:
    explicit PlanetTaskColonization(const PlanetTasksSettings& settings);

    Name TaskName() const override { return Name::Colonization; }
    void Execute() override;

private:
    int GetOwnershipGain();

    float colonizationInterval;       // seconds per step
    float colonizationSpaceshipGain;  // ownership per ship and step
    float currentInterval = 0;        // seconds since the last step
    float currentSpaceshipGain = 0;   // the fraction not reported yet
};
