#pragma once

#include "engine/core/Enum.h"

class Fields;

enum class PlanetStatus { Alive, Dying, Dead };
ENUM_NAMES(PlanetStatus, Alive, Dying, Dead)

// One link of a planet's timed status chain. In content: {from: Alive, to: Dying, after: 40}
struct PlanetStatusSettingsEntry {
    void Declare(Fields& fields);

    float durationBeforeStatusChange = 0;  // seconds
    PlanetStatus sourceStatus = PlanetStatus::Alive;
    PlanetStatus targetStatus = PlanetStatus::Alive;
};
