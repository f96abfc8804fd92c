#pragma once

#include <map>

#include "foundation/pools/ObjectPoolController.h"
#include "foundation/settings/PlayerName.h"

class Spaceship;

// The ships of every player in the level. They are made when it loads, so that a battle rarely has to make one.
class SpaceshipPool {
public:
    void Initialize(int poolSize);
    void Dispose();

    Spaceship* GetSpaceship(PlayerName playerName);

private:
    Ref<SceneObject> poolParent;
    std::map<PlayerName, ObjectPoolController> playerSpaceshipPools;
};
