/*
 * Binds the pace values to content keys of the same names. Tasks copy them when constructed, so a
 * running task keeps those it began with.
 */
#include "battle/planets/tasks/PlanetTasksSettings.h"

#include "engine/content/Fields.h"

void PlanetTasksSettings::Declare(Fields& fields) {
    fields.Add("attackTimeBase", attackTimeBase);
    fields.Add("attackTimeMaxGain", attackTimeMaxGain);
    fields.Add("attackTimeSpaceshipsFactor", attackTimeSpaceshipsFactor);
    fields.Add("colonizationInterval", colonizationInterval);
    fields.Add("colonizationSpaceshipGain", colonizationSpaceshipGain);
    fields.Add("productionTime", productionTime);
}
