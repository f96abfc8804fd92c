/*
 * Runs the life of groups, from creation through flight and landing to discard. Much of it is
 * driven by events: a view reports an arrival, a planet a new task or status, and a record a new
 * count. The handlers answer by writing records, which the views follow. A group is a record in
 * data and a view in spaceshipGroups, matched by id. Initialize must run before the rest, since it
 * sets planets and the pool; Execute then advances the groups.
 */
#include "battle/groups/SpaceshipGroupController.h"

#include <ranges>

#include "battle/groups/SpaceshipGroup.h"
#include "battle/groups/SpaceshipGroupFXAndSFXManager.h"
#include "battle/groups/SpaceshipPrefabSettingsContainer.h"
#include "battle/planets/PlanetController.h"
#include "battle/planets/PlanetDataExtensions.h"
#include "battle/players/PlayerController.h"
#include "flow/GameManager.h"
#include "foundation/settings/SettingsConnector.h"
#include "levels/LevelController.h"

namespace {

constexpr int NoPlanet = SpaceshipGroupData::NoPlanet;

}  // namespace

void SpaceshipGroupController::Initialize() {
    const LevelController* level = LevelController::Current();
    planets = level->PlanetController()->Data();
    spaceshipMaxCount = LevelControllerExtensions::CountMaxSpaceships(level);

    for (const auto& record : planets->PlanetsData()) {
        PlanetData* planet = record.get();
        planet->OnTaskChanged.Add(this, [this, planet](PlanetTask::Name, bool) { PlanetData_OnTaskChanged(planet); });
        planet->OnStatusChanged.Add(this, [this, planet] { PlanetData_OnStatusChanged(planet); });
    }
    spaceshipPool.Initialize(spaceshipMaxCount);
    shootingController.Initialize();
}

void SpaceshipGroupController::Execute() {
    // Newest first, and over a copy, because a leader that arrives can merge its group and erase
    // it from spaceshipGroups.
    groupsToLead.assign(spaceshipGroups.rbegin(), spaceshipGroups.rend());
    for (SpaceshipGroup* group : groupsToLead) group->MovementHelper()->ExecuteGroupLeader();

    // Groups discarded during the leaders' moves are no longer in this list. The calculations of
    // all groups are issued before the one Dispatch, and no position is updated until after it.
    for (SpaceshipGroup* group : spaceshipGroups) group->MovementHelper()->ExecuteBoidCalculations();
    Jobs::Dispatch();
    for (SpaceshipGroup* group : spaceshipGroups) group->MovementHelper()->ExecuteBoidPositionUpdate();
}

void SpaceshipGroupController::Dispose() {
    for (const auto& planet : planets->PlanetsData()) {
        planet->OnTaskChanged.RemoveAll(this);
        planet->OnStatusChanged.RemoveAll(this);
    }
    // The list is emptied before the walk, and the count handler is removed first, while Data() is
    // still set.
    for (SpaceshipGroup* group : std::exchange(spaceshipGroups, {})) {
        group->Data()->OnCountChanged.RemoveAll(this);
        group->Dispose();
    }
    for (SpaceshipGroupFXAndSFXManager* effects : std::exchange(activeFxAndSfxManagersWithDisposePending, {})) {
        effects->Dispose();
    }
    // Comes last, since the groups disposed above could still hold ships of this pool.
    spaceshipPool.Dispose();
}

SpaceshipGroup* SpaceshipGroupController::CreateSpaceshipGroup(PlayerName ownerName, int orbitingPlanetId,
                                                               Vec3 position, Quat rotation) {
    const SpaceshipPrefabSettingsContainer* prefabs = SettingsConnector::Instance()->SpaceshipPrefabSettingsContainer();
    SpaceshipGroup* group = prefabs->SpaceshipGroupPrefab().Instantiate(GameManager::InstanceTransform());
    group->Object()->SetLocalPose(position, rotation);
    group->OnMovedToPlanet.Add(this, &SpaceshipGroupController::SpaceshipGroup_OnMovedToPlanet);

    // The view subscribes first: its last ship must explode before the group is discarded.
    SpaceshipGroupData* record = data.CreateSpaceshipGroupData(ownerName, orbitingPlanetId).get();
    group->Initialize(record, spaceshipMaxCount);
    record->OnCountChanged.Add(this, [this, record] { SpaceshipGroupData_OnCountChanged(record); });

    // Must be listed before the creator writes a count, because a write of 0 makes
    // DiscardSpaceshipGroup look for the view here.
    spaceshipGroups.emplace_back(group);
    return group;
}

SpaceshipGroup* SpaceshipGroupController::CreateSpaceshipGroup(const PlanetData* planetData) {
    return CreateSpaceshipGroup(planetData->OwnerName(), planetData->Id(), planetData->Position(),
                                planetData->Rotation());
}

void SpaceshipGroupController::MoveSpaceshipGroup(PlayerName playerName, int fromPlanetId, int toPlanetId) {
    if (SpaceshipGroupData* group = data.GetOwnerSpaceshipGroupData(playerName, fromPlanetId)) {
        MoveSpaceshipGroup(group, toPlanetId);
    }
}

void SpaceshipGroupController::MoveSpaceshipGroup(SpaceshipGroupData* spaceshipGroupData, int toPlanetId) {
    ISpaceshipGroupDataSetter group = spaceshipGroupData->Setter();
    // Reads the orbiting planet's id, so it must run before that is set to NoPlanet. A group sent
    // from planet 3 to 7 leaves the list of 3, then has orbit -1 and target 7, and the target
    // write starts the flight.
    LeaveOrbit(spaceshipGroupData);
    group.SetOrbitingPlanetId(NoPlanet);
    group.SetTargetPlanetId(toPlanetId);
    group.SetMovementType(SpaceshipGroupMovementType::Travelling);

    // Nothing would ever destroy a group that settled at a dead planet.
    const PlanetData* target = planets->GetPlanetData(toPlanetId);
    if (PlanetDataExtensions::IsDead(target)) Redirect(spaceshipGroupData, target);
}

SpaceshipGroup* SpaceshipGroupController::GetSpaceshipGroup(const SpaceshipGroupData* spaceshipGroupData) const {
    for (SpaceshipGroup* group : spaceshipGroups) {
        // A listed view has a record, as DiscardSpaceshipGroup takes a view off the list before
        // the view drops its record.
        if (group->Data()->Id() == spaceshipGroupData->Id()) return group;
    }
    return nullptr;
}

void SpaceshipGroupController::PlanetData_OnTaskChanged(const PlanetData* planetData) {
    const bool isBusy =
        PlanetDataExtensions::IsUnderAttack(planetData) || PlanetDataExtensions::IsBeingColonized(planetData);
    for (const auto& group : planetData->OrbitingSpaceshipGroups() | std::views::reverse) {
        // The groups in orbit share one type, so this also replaces what a group was given when it
        // landed.
        group->Setter().SetMovementType(isBusy ? SpaceshipGroupMovementType::Attacking
                                               : SpaceshipGroupMovementType::Orbiting);
    }
}

void SpaceshipGroupController::PlanetData_OnStatusChanged(const PlanetData* planetData) {
    if (!PlanetDataExtensions::IsDead(planetData)) return;

    const auto groups = data.SpaceshipGroupsData();  // a copy: a group that starts dying may be discarded at once
    for (const auto& group : groups | std::views::reverse) {
        // A group that has landed has NoPlanet as its target, so it does not match and is left
        // alone here.
        if (SpaceshipGroupDataExtensions::IsTravellingToPlanet(group.get(), planetData->Id())) {
            Redirect(group.get(), planetData);
        }
    }
}

void SpaceshipGroupController::Redirect(SpaceshipGroupData* spaceshipGroupData, const PlanetData* deadPlanet) {
    // The search starts from the dead planet, not from where the ships are. A new target makes the
    // view call MoveTo again.
    if (const PlanetData* closest = planets->GetClosestNotDeadPlanetData(deadPlanet)) {
        spaceshipGroupData->Setter().SetTargetPlanetId(closest->Id());
    } else {
        // With nowhere to fly to, the view's Die routine brings the count down to 0, which
        // discards the group.
        spaceshipGroupData->Setter().SetIsDying(true);
    }
}

void SpaceshipGroupController::SpaceshipGroup_OnMovedToPlanet(SpaceshipGroupData* spaceshipGroupData) {
    const int planetId = spaceshipGroupData->TargetPlanetId();
    // The arriving group still has no orbiting planet, so this search cannot return it.
    if (SpaceshipGroupData* resident = data.GetOwnerSpaceshipGroupData(spaceshipGroupData->OwnerName(), planetId)) {
        MergeSpaceshipGroups(resident, spaceshipGroupData);
        return;
    }

    PlanetData* planet = planets->GetPlanetData(planetId);
    ISpaceshipGroupDataSetter group = spaceshipGroupData->Setter();
    group.SetOrbitingPlanetId(planetId);
    group.SetTargetPlanetId(NoPlanet);
    // Asked before the group joins the planet's list below, or it would count itself and never be
    // given Orbiting.
    group.SetMovementType(PlanetDataExtensions::HasNoOrbitingSpaceshipGroups(planet)
                              ? SpaceshipGroupMovementType::Orbiting
                              : SpaceshipGroupMovementType::Attacking);
    planet->Setter().OrbitingSpaceshipGroupsAdd(spaceshipGroupData);
}

void SpaceshipGroupController::MergeSpaceshipGroups(SpaceshipGroupData* primaryGroupData,
                                                    SpaceshipGroupData* secondaryGroupData) {
    // The ships must move before the counts do. For 12 and 5, the primary view already holds 17
    // when its count becomes 17, so nothing spawns; the secondary holds none when its count
    // becomes 0, so nothing explodes. That last write discards the secondary group.
    GetSpaceshipGroup(primaryGroupData)->ConsumeSpaceshipGroupSpaceships(GetSpaceshipGroup(secondaryGroupData));
    primaryGroupData->Setter().SetCount(primaryGroupData->Count() + secondaryGroupData->Count());
    secondaryGroupData->Setter().SetCount(0);
}

void SpaceshipGroupController::SpaceshipGroupData_OnCountChanged(SpaceshipGroupData* spaceshipGroupData) {
    const PlayerName owner = spaceshipGroupData->OwnerName();
    LevelController::Current()->PlayerController()->Data()->SetPopulation(owner, data.CountPopulation(owner));
    if (spaceshipGroupData->Count() <= 0) DiscardSpaceshipGroup(spaceshipGroupData);
}

void SpaceshipGroupController::LeaveOrbit(SpaceshipGroupData* spaceshipGroupData) {
    // A group in flight has no orbiting planet to leave, and then nothing happens.
    if (PlanetData* planet = planets->GetPlanetData(spaceshipGroupData->OrbitingPlanetId())) {
        planet->Setter().OrbitingSpaceshipGroupsRemove(spaceshipGroupData);
    }
}

void SpaceshipGroupController::DiscardSpaceshipGroup(SpaceshipGroupData* spaceshipGroupData) {
    LeaveOrbit(spaceshipGroupData);
    data.RemoveSpaceshipGroupData(spaceshipGroupData);

    // The record is off the list but still valid, because the view holds a shared reference until
    // it is disposed or discarded.
    SpaceshipGroup* group = GetSpaceshipGroup(spaceshipGroupData);
    if (!group) return;
    group->OnMovedToPlanet.RemoveAll(this);
    std::erase(spaceshipGroups, group);

    SpaceshipGroupFXAndSFXManager* effects = group->FXAndSFXManager();
    if (!effects->IsPlayingFXs()) {
        group->Dispose();
        return;
    }
    // Effects are still playing, so the view ends now and they stay listed until they finish or
    // Dispose ends them.
    effects->TrackFXCompleteEvents();
    effects->OnAllFXComplete.Add(this, &SpaceshipGroupController::FxAndSfxManagerWithDisposePending_OnAllFXComplete);
    activeFxAndSfxManagersWithDisposePending.emplace_back(effects);
    group->DiscardGroup();
}

void SpaceshipGroupController::FxAndSfxManagerWithDisposePending_OnAllFXComplete(
    SpaceshipGroupFXAndSFXManager* fxAndSFXManager) {
    fxAndSFXManager->Dispose();
    std::erase(activeFxAndSfxManagersWithDisposePending, fxAndSFXManager);
}
