#pragma once

#include "engine/content/Asset.h"

// The pace of fights, colonisation and production.
class PlanetTasksSettings final : public Asset {
public:
    void Declare(Fields& fields) override;

    float AttackTimeBase() const { return attackTimeBase; }
    float AttackTimeMaxGain() const { return attackTimeMaxGain; }
    float AttackTimeSpaceshipsFactor() const { return attackTimeSpaceshipsFactor; }
    float ColonizationInterval() const { return colonizationInterval; }
    float ColonizationSpaceshipGain() const { return colonizationSpaceshipGain; }
    float ProductionTime() const { return productionTime; }

private:
    float attackTimeBase = 0.3f;              // seconds that even the weakest group holds out for each ship
    float attackTimeMaxGain = 1;              // seconds more for a group of average size
    float attackTimeSpaceshipsFactor = 30;    // the size of fight for which those two hold; bigger ones run faster
    float colonizationInterval = 0.2f;        // seconds per step
    float colonizationSpaceshipGain = 0.08f;  // ownership per ship and step
    float productionTime = 3;                 // seconds per ship
};
