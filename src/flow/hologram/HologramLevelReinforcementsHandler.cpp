/*
 * Sorts the human-owned spawn points of a level into two waiting lists, permanent and reward, and
 * turns them into markers planet by planet. SetReinforcementSpawnPointsData fills the lists first;
 * the spawn methods then draw on them through CreateSpawnerPointForPlanet, which removes what it
 * has marked, so a second request for the same planet adds no second marker. The markers made are
 * kept in one vector, through which they are updated, faded out or destroyed together.
 * PrepareForLevelUnloading empties the lists and the vector.
 */
#include "flow/hologram/HologramLevelReinforcementsHandler.h"

#include "battle/reinforcements/ReinforcementManager.h"
#include "flow/GameManager.h"
#include "flow/hologram/HologramLevelSettings.h"
#include "flow/hologram/HologramSpawnerPoint.h"
#include "foundation/settings/SettingsConnector.h"

void HologramLevelReinforcementsHandler::Execute() {
    for (HologramSpawnerPoint* marker : reinforcementSpawnerPoints) marker->Execute();
}

// Appends to the lists without clearing them, so points from an earlier call stay until they get a
// marker or PrepareForLevelUnloading runs.
void HologramLevelReinforcementsHandler::SetReinforcementSpawnPointsData(
    const ReinforcementSpawnPointDataList& spawnPoints) {
    for (const auto& point : spawnPoints) {
        if (!ReinforcementSpawnPointDataExtensions::HasHumanOwner(point.get())) continue;
        (point->IsPermanent() ? permanentReinforcementSpawnPointDatas : rewardReinforcementSpawnPointDatas)
            .push_back(point);
    }
}

void HologramLevelReinforcementsHandler::SpawnPermanentReinforcementSpawnerPoints(const PlanetData* planetData,
                                                                                  bool spawnInstantly) {
    CreateSpawnerPointForPlanet(planetData, spawnInstantly, permanentReinforcementSpawnPointDatas);
}

void HologramLevelReinforcementsHandler::SpawnRewardReinforcementsSpawnerPoints(const PlanetData* planetData,
                                                                                bool spawnInstantly) {
    // With no reward waiting, the points stay in their list, and a later call can still make their
    // markers.
    if (ReinforcementManager::HasReinforcement())
        CreateSpawnerPointForPlanet(planetData, spawnInstantly, rewardReinforcementSpawnPointDatas);
}

void HologramLevelReinforcementsHandler::TryShowSpawnerPointForPlanet(const PlanetData* planetData,
                                                                      bool showInstantly) {
    SpawnPermanentReinforcementSpawnerPoints(planetData, showInstantly);
    SpawnRewardReinforcementsSpawnerPoints(planetData, showInstantly);
}

void HologramLevelReinforcementsHandler::TryShowRewardedSpawnerPoint(const PlanetDataList& planetDatas,
                                                                     bool showInstantly) {
    for (const auto& planet : planetDatas) SpawnRewardReinforcementsSpawnerPoints(planet.get(), showInstantly);
}

void HologramLevelReinforcementsHandler::FadeOutReinforcementSpawnerPoints() {
    for (HologramSpawnerPoint* marker : reinforcementSpawnerPoints) marker->FadeOut();
}

void HologramLevelReinforcementsHandler::DestroyReinforcementSpawnerPoints() {
    for (const HologramSpawnerPoint* marker : reinforcementSpawnerPoints) marker->Object()->Destroy();
}

void HologramLevelReinforcementsHandler::PrepareForLevelUnloading() {
    reinforcementSpawnerPoints.clear();
    permanentReinforcementSpawnPointDatas.clear();
    rewardReinforcementSpawnPointDatas.clear();
}

void HologramLevelReinforcementsHandler::CreateSpawnerPointForPlanet(const PlanetData* planetData, bool spawnInstantly,
                                                                     ReinforcementSpawnPointDataList& list) {
    // One test picks both the points to mark and the points to erase, so exactly the marked ones
    // leave the list.
    const auto targetsPlanet = [&](const auto& point) { return point->TargetPlanetId() == planetData->Id(); };
    for (const auto& point : list) {
        if (!targetsPlanet(point)) continue;

        HologramSpawnerPoint* marker =
            SettingsConnector::Instance()->HologramLevelSettings()->HologramSpawnerPoint().Instantiate(
                GameManager::InstanceTransform());
        // The marker must stand in its place before its line is set up, because the line's end is
        // computed from the marker's local position.
        marker->Object()->SetLocalPosition(point->Position());
        marker->Initialize();
        if (point->IsPermanent()) {
            marker->SetPositionAndColor(point->OwnerName(), planetData->Position());
        } else {
            marker->SetPositionAndColorWithPopup(point->OwnerName(), planetData->Position(),
                                                 std::to_string(point->NumberOfUnits()));
        }
        marker->AnimateLine(spawnInstantly);
        reinforcementSpawnerPoints.emplace_back(marker);
    }
    // Erased after the loop, since removing entries inside it would invalidate its iterators. With
    // points for planets 3, 5 and 3, a call for planet 3 makes two markers and leaves only the
    // point for planet 5.
    std::erase_if(list, targetsPlanet);
}
