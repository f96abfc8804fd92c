#pragma once

#include <memory>
#include <vector>

#include "battle/planets/tasks/PlanetTask.h"

// The running tasks of one planet, at most one of each name. A task that is started again begins from nothing.
class PlanetTaskRunner final : public Tracked {
public:
    Event<PlanetTask::Name, int> OnTaskUpdated;

    // Each refuses, with false, when there is nothing to do.
    bool TryStartTask(PlanetTask::Name name, Planet* planet);
    bool TryStopTask(PlanetTask::Name name);
    void StopAll();

    // A start or a stop ends the frame's round after the task that is running, or next runs; the others wait a frame.
    void Execute();

private:
    int FindSlot(PlanetTask::Name name) const;  // -1 when the task is not running

    std::vector<std::shared_ptr<PlanetTask>> slots;  // in the order of execution; a stopped task leaves a gap
    std::vector<int> freeSlots;                      // the gaps; the newest is filled first
    bool haveTasksChanged = false;
};
