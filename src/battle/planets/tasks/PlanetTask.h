#pragma once

#include "engine/core/Event.h"

class Planet;

// One kind of timed work at a planet. A task only measures time and reports; PlanetController applies the result,
// which may stop and drop the task in the middle of its own Execute.
class PlanetTask : public Shared<PlanetTask> {
public:
    enum class Name { Attack, Colonization, Production };

    Event<Name, int> OnTaskUpdated;  // each task says what its number means

    virtual Name TaskName() const = 0;
    virtual void StartTask(Planet* taskPlanet);
    virtual void Execute() = 0;
    virtual void StopTask();

protected:
    PlanetTask() = default;

    void RaiseOnTaskUpdated(int taskParameter) const { OnTaskUpdated(TaskName(), taskParameter); }

    Ref<Planet> planet;
    bool isStopped = false;
};
