/*
 * Starts, runs and stops a planet's tasks and passes their reports on through its own
 * OnTaskUpdated. Each running task sits in a slot, and Execute goes through the slots in order. A
 * listener may start or stop tasks from within a report, so stopping leaves a gap instead of
 * moving the others, and haveTasksChanged ends the round.
 */
#include "battle/planets/tasks/PlanetTaskRunner.h"

#include <utility>

#include "battle/planets/tasks/PlanetTaskAttack.h"
#include "battle/planets/tasks/PlanetTaskColonization.h"
#include "battle/planets/tasks/PlanetTaskProduction.h"
#include "engine/core/Log.h"
#include "foundation/settings/SettingsConnector.h"

namespace {

std::shared_ptr<PlanetTask> CreateTask(PlanetTask::Name name) {
    // The settings are looked up at each start, so a restarted task uses the values of that
    // moment.
    const PlanetTasksSettings& settings = *SettingsConnector::Instance()->PlanetTasksSettings();
    switch (name) {
        case PlanetTask::Name::Attack: return std::make_shared<PlanetTaskAttack>(settings);
        case PlanetTask::Name::Colonization: return std::make_shared<PlanetTaskColonization>(settings);
        case PlanetTask::Name::Production: return std::make_shared<PlanetTaskProduction>(settings);
    }
    Fail("no such planet task");
}

}  // namespace

bool PlanetTaskRunner::TryStartTask(PlanetTask::Name name, Planet* planet) {
    if (FindSlot(name) >= 0) return false;

    std::shared_ptr<PlanetTask> task = CreateTask(name);
    task->OnTaskUpdated.Add(this,
                            [this](PlanetTask::Name updated, int parameter) { OnTaskUpdated(updated, parameter); });
    task->StartTask(planet);

    if (freeSlots.empty()) {
        slots.push_back(std::move(task));
    } else {
        // Filling a gap affects the order: if Attack leaves slot 0 while Production is in slot 1,
        // a Colonization started next runs before Production.
        slots[freeSlots.back()] = std::move(task);
        freeSlots.pop_back();
    }
    haveTasksChanged = true;
    return true;
}

bool PlanetTaskRunner::TryStopTask(PlanetTask::Name name) {
    const int slot = FindSlot(name);
    if (slot < 0) return false;

    // Moving the pointer out empties the slot, while this local one keeps the task alive until it
    // has been stopped.
    const std::shared_ptr<PlanetTask> task = std::move(slots[slot]);
    // Unsubscribed first, so that nothing reported while stopping is passed on.
    task->OnTaskUpdated.RemoveAll(this);
    task->StopTask();
    freeSlots.push_back(slot);
    haveTasksChanged = true;
    return true;
}

void PlanetTaskRunner::StopAll() {
    // Stopping empties slots but does not add or remove any, so the loop over them stays valid.
    for (const auto& task : slots) {
        if (task) TryStopTask(task->TaskName());
    }
}

void PlanetTaskRunner::Execute() {
    // The size is read again on each pass, because a report may add a slot.
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        // The task's own report may drop it from its slot.
        const std::shared_ptr<PlanetTask> task = slots[slot];
        if (!task) continue;

        task->Execute();
        if (std::exchange(haveTasksChanged, false)) return;
    }
}

int PlanetTaskRunner::FindSlot(PlanetTask::Name name) const {
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot] && slots[slot]->TaskName() == name) return static_cast<int>(slot);
    }
    return -1;
}
