#pragma once

#include <vector>

#include "battle/reinforcements/ReinforcementSpawnPointData.h"

class ReinforcementSpawnPoint;

// Runs the spawn points of the loaded level. Permanent ones always run; the others are a reward, which outlasts levels
// until it has been delivered. A cooldown then keeps the next offer back.
class ReinforcementManager final : public Tracked {
public:
    static inline StaticEvent<> OnAllReinforcementReceived;   // the human's last pending group has been sent
    static inline StaticEvent<> OnReadyForNextReinforcement;  // the cooldown has ended

    // A reward is earned and not yet delivered in full.
    static bool HasReinforcement();
    static void CallForReinforcement();
    static void ClearReinforcement();

    // Makes the points, which stay still until AnimateIn.
    void Initialize(const ReinforcementSpawnPointDataList& records);
    void AnimateIn();
    // Makes and starts the points of a reward that was earned during the level.
    void CreateReinforcementSpawnPoints();
    void LateExecute();
    void Dispose();

    bool WasReinforcementsUsed() const { return wasReinforcementsUsed; }  // by the human, in this level
    bool IsCoolingDown() const { return isCoolingDown; }
    // That of the first pending reward point; 0 without one.
    float ReinforcementProgress() const;

    // Each owner once, from the last record to the first.
    std::vector<PlayerName> GetSpawnPointOwnerNames() const;
    int CountMaxNumberOfUnitsForOneOwner() const;

private:
    ReinforcementSpawnPoint* CreateSpawnPoint(const std::shared_ptr<ReinforcementSpawnPointData>& record);
    void SpawnPoint_OnReinforcementSpawned(ReinforcementSpawnPoint* point);
    void SpawnPoint_OnDisabled(ReinforcementSpawnPoint* point);

    ReinforcementSpawnPointDataList spawnPointsData;
    std::vector<Ref<ReinforcementSpawnPoint>> spawnPoints;
    std::vector<Ref<ReinforcementSpawnPoint>>
        reinforcementSpawnPoints;  // the human's reward points, until they deliver
    bool wasReinforcementsUsed = false;
    bool isCoolingDown = false;
    float lastReinforcementTime = 0;  // game time
};
