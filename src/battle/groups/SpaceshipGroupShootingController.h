#pragma once

#include "engine/core/Ref.h"

// Has the groups at a planet shoot while there are two or more of them. It is only for show: the planet's attack task
// takes the ships.
class SpaceshipGroupShootingController final : public Tracked {
public:
    void Initialize();
};
