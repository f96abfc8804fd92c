#pragma once

#include <vector>

#include "battle/planets/tasks/PlanetTask.h"

class PlanetTasksSettings;

// Times a fight. Each group at the planet counts down to the loss of its next ship, which is reported by the group's
// index in the orbit list. A larger group loses ships more slowly, and all lose them faster in a larger fight.
class PlanetTaskAttack final : public PlanetTask {
public:
    explicit PlanetTaskAttack(const PlanetTasksSettings& settings);

    Name TaskName() const override { return Name::Attack; }
    void StartTask(Planet* taskPlanet) override;
    void Execute() override;
    void StopTask() override;

private:
    void ExecuteGroupAttack(int index);
    float GetGroupAttackTime(int index) const;
    void StoreGroupsInformation();
    void ClearGroupsInformation();
    void Data_OnOrbitingSpaceshipGroupsChanged();

    float attackTimeBase;
    float attackTimeMaxGain;
    float attackTimeSpaceshipsFactor;

    std::vector<float> groupAttackTimes;  // seconds to the next loss, in the order of the orbit list
    bool groupsHaveChanged = false;
};
