/*
 * Makes spawn points from the level's records and follows them until they deliver or are disabled.
 * Permanent records get a point in Initialize, the others only while the reward flag is set,
 * either there or later through CreateReinforcementSpawnPoints. When the last of the human's
 * pending reward points delivers, the flag is cleared and a cooldown starts, which LateExecute
 * ends.
 */
#include "battle/reinforcements/ReinforcementManager.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "battle/reinforcements/ReinforcementSettingsContainer.h"
#include "battle/reinforcements/ReinforcementSpawnPoint.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "flow/GameManager.h"
#include "foundation/settings/SettingsConnector.h"

namespace {

// Kept outside the class, so that a reward does not end with the manager of one level.
PerRun<bool> hasReinforcement;

const ReinforcementSettingsContainer* Settings() {
    return SettingsConnector::Instance()->ReinforcementSettingsContainer();
}

}  // namespace

bool ReinforcementManager::HasReinforcement() { return *hasReinforcement; }

void ReinforcementManager::CallForReinforcement() { *hasReinforcement = true; }

void ReinforcementManager::ClearReinforcement() { *hasReinforcement = false; }

void ReinforcementManager::Initialize(const ReinforcementSpawnPointDataList& records) {
    // The records are kept, because a reward earned later makes its points from them.
    spawnPointsData = records;
    for (const auto& record : spawnPointsData | std::views::reverse) {
        if (record->IsPermanent() || HasReinforcement()) CreateSpawnPoint(record);
    }
}

// The list was filled in reverse, so walking it backwards restores the order of the records: 1, 2,
// 3 are created as 3, 2, 1 and started as 1, 2, 3.
void ReinforcementManager::AnimateIn() {
    for (ReinforcementSpawnPoint* point : spawnPoints | std::views::reverse) point->AnimateIn();
}

// Does not look for points that exist already, so it is meant for a reward earned after
// Initialize.
void ReinforcementManager::CreateReinforcementSpawnPoints() {
    if (!HasReinforcement()) return;

    for (const auto& record : spawnPointsData | std::views::reverse) {
        if (!record->IsPermanent()) CreateSpawnPoint(record)->AnimateIn();
    }
}

void ReinforcementManager::LateExecute() {
    // With a delivery at 100 and a duration of 60, the cooldown still holds at 159 and ends at
    // 160.
    if (!isCoolingDown || Time::Now() - lastReinforcementTime < static_cast<float>(Settings()->CooldownDuration()))
        return;

    // Cleared before the event, so that a listener asking IsCoolingDown gets false.
    isCoolingDown = false;
    OnReadyForNextReinforcement();
}

// The exchange empties the list before the walk, so a point that reports itself disabled meanwhile
// cannot change what is being walked. The reward flag is left alone, and an undelivered reward
// carries over to the next level.
void ReinforcementManager::Dispose() {
    // An object lasts until the end of the frame, by when its level is gone.
    for (ReinforcementSpawnPoint* point : std::exchange(spawnPoints, {})) {
        point->Kill();
        point->Object()->Destroy();
    }
    reinforcementSpawnPoints.clear();
    spawnPointsData.clear();
}

float ReinforcementManager::ReinforcementProgress() const {
    // Points are made from the last record to the first, so the front is the last of the human's
    // reward records still pending.
    return reinforcementSpawnPoints.empty() ? 0 : reinforcementSpawnPoints.front()->GetProgress();
}

std::vector<PlayerName> ReinforcementManager::GetSpawnPointOwnerNames() const {
    std::vector<PlayerName> names;
    for (const auto& record : spawnPointsData | std::views::reverse) {
        if (std::ranges::count(names, record->OwnerName()) == 0) names.push_back(record->OwnerName());
    }
    return names;
}

// Adds up each owner's records, permanent or not, and returns the largest sum. Owners with 10 + 15
// and 20 units give 25; no records give 0.
int ReinforcementManager::CountMaxNumberOfUnitsForOneOwner() const {
    int most = 0;
    for (const PlayerName owner : GetSpawnPointOwnerNames()) {
        int units = 0;
        for (const auto& record : spawnPointsData) {
            if (record->OwnerName() == owner) units += record->NumberOfUnits();
        }
        most = std::max(most, units);
    }
    return most;
}

// A level in which an owner has no template is refused before it gets here.
ReinforcementSpawnPoint* ReinforcementManager::CreateSpawnPoint(
    const std::shared_ptr<ReinforcementSpawnPointData>& record) {
    ReinforcementSpawnPoint* point =
        Settings()->GetReinforcementSpawnPointPrefab(record->OwnerName()).Instantiate(GameManager::InstanceTransform());
    point->Object()->SetLocalPose(record->Position(), record->Rotation());
    // Subscribed before Initialize, so that nothing the point raises from there on is missed.
    point->OnReinforcementSpawned.Add(this, &ReinforcementManager::SpawnPoint_OnReinforcementSpawned);
    point->OnPointDisabled.Add(this, &ReinforcementManager::SpawnPoint_OnDisabled);
    point->Initialize(record);

    spawnPoints.emplace_back(point);
    // Only these hold the reward open. Other owners' reward points run as well, but nobody waits
    // for them.
    if (ReinforcementSpawnPointDataExtensions::HasHumanOwner(record.get()) && !record->IsPermanent()) {
        reinforcementSpawnPoints.emplace_back(point);
    }
    return point;
}

void ReinforcementManager::SpawnPoint_OnReinforcementSpawned(ReinforcementSpawnPoint* point) {
    // Each point is heard once, however often it spawns.
    point->OnReinforcementSpawned.RemoveAll(this);
    if (!ReinforcementSpawnPointDataExtensions::HasHumanOwner(point->Data())) return;

    wasReinforcementsUsed = true;
    std::erase(reinforcementSpawnPoints, point);
    // With two points pending, the first delivery stops here and the reward stays open until the
    // second.
    if (!reinforcementSpawnPoints.empty()) return;

    isCoolingDown = true;
    lastReinforcementTime = Time::Now();
    // The cooldown and the flag are both settled before the event, so listeners see the new state.
    ClearReinforcement();
    OnAllReinforcementReceived();
}

void ReinforcementManager::SpawnPoint_OnDisabled(ReinforcementSpawnPoint* point) {
    // Off the list before it is destroyed, so that AnimateIn and Dispose cannot reach it.
    std::erase(spawnPoints, point);
    point->Object()->Destroy();
}
