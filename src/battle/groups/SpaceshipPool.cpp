/*
 * Keeps one pool of ships per player present in the level, with a shared parent for the pooled
 * objects. Initialize fills the pools, and GetSpaceship works just for the players it found.
 */
#include "battle/groups/SpaceshipPool.h"

#include "battle/groups/Spaceship.h"
#include "battle/groups/SpaceshipPrefabSettingsContainer.h"
#include "flow/GameManager.h"
#include "foundation/settings/SettingsConnector.h"
#include "levels/LevelController.h"

void SpaceshipPool::Initialize(int poolSize) {
    poolParent = SceneObject::Create("SpaceshipPool", GameManager::InstanceTransform());

    const SpaceshipPrefabSettingsContainer* prefabs = SettingsConnector::Instance()->SpaceshipPrefabSettingsContainer();
    for (const PlayerName playerName : LevelControllerExtensions::GetPresentPlayerNames(LevelController::Current())) {
        ObjectPoolController& pool = playerSpaceshipPools[playerName];
        pool.SetPooledObject(prefabs->GetSpaceshipPrefab(playerName));
        // The pool size passed in is just the starting stock; a battle may ask for more.
        pool.SetMaxPoolSize(ObjectPoolController::Unlimited);
        pool.SetStartingAmount(poolSize);
        pool.Initialize(poolParent);
    }
}

void SpaceshipPool::Dispose() {
    for (auto& [playerName, pool] : playerSpaceshipPools) pool.DestroyAllObjectsInPool();
    if (poolParent) poolParent->Destroy();
}

Spaceship* SpaceshipPool::GetSpaceship(PlayerName playerName) {
    // at() throws for a player without a pool, where [] would quietly add one that was never
    // initialised.
    return playerSpaceshipPools.at(playerName).GetAvailableFromPool<Spaceship>();
}
