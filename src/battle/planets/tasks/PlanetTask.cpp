/*
 * Holds the planet while a task runs; stopping lets go of it and marks the task as stopped.
 */
#include "battle/planets/tasks/PlanetTask.h"

#include "battle/planets/Planet.h"

void PlanetTask::StartTask(Planet* taskPlanet) { planet = taskPlanet; }

void PlanetTask::StopTask() {
    planet = nullptr;
    isStopped = true;
}
