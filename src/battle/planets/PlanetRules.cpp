/*
 * Reacts to events of one planet and its record by writing to that record and to the groups around
 * it. A change of groups decides between fight, colonisation and loss of the owner; those writes
 * raise the record's own events, whose handlers start and stop tasks, recount population limits
 * and open dialogs. Reports from the planet's tasks come back as ships gained or lost and as
 * progress of ownership. Because handlers run inside the writes, a later line in a method may find
 * the record already changed by an earlier one.
 */
#include "battle/planets/PlanetRules.h"

#include "battle/groups/SpaceshipGroup.h"
#include "battle/groups/SpaceshipGroupController.h"
#include "battle/groups/SpaceshipGroupDataManager.h"
#include "battle/planets/Planet.h"
#include "battle/planets/PlanetController.h"
#include "battle/planets/PlanetDataExtensions.h"
#include "battle/players/HumanPlayerName.h"
#include "battle/players/PlayerController.h"
#include "levels/LevelController.h"
#include "ui/dialogs/DialogController.h"

namespace {

using Task = PlanetTask::Name;
using Query = PlanetDataExtensions;
using VX::Dialog::Events::DialogPlanetEvents;

SpaceshipGroupController* Groups() { return LevelController::Current()->SpaceshipGroupController(); }

// Counts afresh from the owners in the records, so the new owner must already be written there.
void TryRecountPopulationLimit(PlayerName name) {
    if (name == PlayerName::None) return;

    const LevelController* level = LevelController::Current();
    level->PlayerController()->Data()->SetPopulationLimit(
        name, level->PlanetController()->Data()->CountTotalPopulation(name));
}

void TryStartDialog(DialogPlanetEvents event) {
    // Without a dialog controller the rules work the same, only silently.
    if (auto* dialogs = VX::Dialog::DialogController::Instance()) dialogs->TryStartPlanetDialog(event);
}

}  // namespace

PlanetRules::PlanetRules(Planet* planet, PlanetData* planetData) : data(planetData) {
    data->OnOrbitingSpaceshipGroupsChanged.Add(this, &PlanetRules::PlanetData_OnOrbitingSpaceshipGroupsChanged);
    data->OnOwnerNameChanged.Add(this, &PlanetRules::PlanetData_OnOwnerNameChanged);
    data->OnOwnerNameChangedDetailed.Add(this, &PlanetRules::PlanetData_OnOwnerNameChangedDetailed);
    data->OnColonizatorNameChanged.Add(this, &PlanetRules::PlanetData_OnColonizatorNameChanged);
    data->OnTaskChanged.Add(this, &PlanetRules::PlanetData_OnTaskChanged);

    planet->OnProductionComplete.Add(this, &PlanetRules::Planet_OnProductionComplete);
    planet->OnColonizationPerformed.Add(this, &PlanetRules::Planet_OnColonizationPerformed);
    planet->OnAttackPerformed.Add(this, &PlanetRules::Planet_OnAttackPerformed);
    planet->OnStatusChanged.Add(this, &PlanetRules::Planet_OnStatusChanged);
}

void PlanetRules::Launch() {
    if (!Query::HasOwner(data)) return;

    AddInitialSpaceshipsGroup();
    // An owner who is in the record from the start causes no change of owner, so production has to
    // be added here.
    data->Setter().TasksAdd(Task::Production);
}

void PlanetRules::AddInitialSpaceshipsGroup() {
    if (data->InitialSpaceshipsCount() <= 0) return;

    SpaceshipGroupData* group = Groups()->CreateSpaceshipGroup(data)->Data();
    // The count is set before the group enters orbit, so that handlers of the changed list find
    // its ships.
    group->Setter().SetCount(data->InitialSpaceshipsCount());
    data->Setter().OrbitingSpaceshipGroupsAdd(group);
}

void PlanetRules::PlanetData_OnOrbitingSpaceshipGroupsChanged() {
    const bool isContested = Query::HasMultipleOrbitingSpaceshipGroups(data);
    // Comes before the owner is cleared below, since the handler of a new Attack picks its dialog
    // by the present owner. When a fight ends with a sole group that may colonise,
    // BeginColonization then brings back the task that the fight removed.
    ToggleTask(Task::Attack, isContested);

    IPlanetDataSetter setter = data->Setter();
    // If A owns the planet and only B's group orbits, B begins to colonise. If A's group is there
    // too, they fight and A stays owner. If B and C fight there without A, the planet loses its
    // owner.
    if (IsPlanetReadyToBeColonized()) {
        BeginColonization(data->OrbitingSpaceshipGroupsAtIndex(0)->OwnerName());
    } else if (!Query::HasColonizator(data)) {
        // An undefended planet that others fight over is nobody's.
        if (isContested && Query::HasOwner(data) && !Query::HasOwnerSpaceshipGroup(data)) {
            setter.SetOwnerName(PlayerName::None);
            setter.SetOwnership(0);
        }
    } else if (!Query::HasColonizatorSpaceshipGroup(data)) {
        // Progress waits for a colonizator that has left, unless others fight over the planet meanwhile.
        if (isContested) {
            setter.SetColonizatorName(PlayerName::None);
            setter.SetOwnership(0);
        }
        setter.TasksRemove(Task::Colonization);
    }
}

// Needs exactly one group, on a living planet that has no owner or whose owner has no group there.
bool PlanetRules::IsPlanetReadyToBeColonized() const {
    if (Query::IsDead(data) || data->OrbitingSpaceshipGroupsCount() != 1) return false;
    return !Query::HasOwner(data) || !Query::HasOwnerSpaceshipGroup(data);
}

void PlanetRules::BeginColonization(PlayerName colonizator) {
    IPlanetDataSetter setter = data->Setter();
    // A colonizator who returns keeps the progress made: 40 stays 40. Another one starts from 0.
    if (data->ColonizatorName() != colonizator) {
        setter.SetColonizatorName(colonizator);
        setter.SetOwnership(0);
    }
    setter.SetOwnerName(PlayerName::None);
    // For a returning colonizator the name does not change, so this line, not the handler of the
    // name, restarts the task.
    setter.TasksAdd(Task::Colonization);
}

void PlanetRules::PlanetData_OnColonizatorNameChanged() { ToggleTask(Task::Colonization, Query::HasColonizator(data)); }

void PlanetRules::PlanetData_OnOwnerNameChanged() {
    ToggleTask(Task::Production, Query::HasOwner(data));
    // The satellite follows the human's ownership, both when the planet is won and when it is
    // lost.
    data->Setter().SetHasSatellite(Query::HasHumanOwner(data));
    if (Query::HasHumanOwner(data)) TryStartDialog(DialogPlanetEvents::Colonized);
}

void PlanetRules::PlanetData_OnOwnerNameChangedDetailed(PlayerName formerOwner, PlayerName newOwner) {
    TryRecountPopulationLimit(formerOwner);
    TryRecountPopulationLimit(newOwner);
    if (formerOwner == HumanPlayerName()) TryStartDialog(DialogPlanetEvents::Lost);
}

// A fight halts colonisation, but not production.
void PlanetRules::PlanetData_OnTaskChanged(PlanetTask::Name task, bool isAdded) {
    if (task == Task::Colonization && isAdded) {
        data->Setter().TasksRemove(Task::Production);
        if (Query::HasHumanPlayerSpaceshipGroup(data)) TryStartDialog(DialogPlanetEvents::Colonizing);
    } else if (task == Task::Attack && isAdded) {
        data->Setter().TasksRemove(Task::Colonization);
        if (Query::HasHumanOwner(data)) {
            TryStartDialog(DialogPlanetEvents::UnderAttack);
        } else if (Query::HasHumanPlayerSpaceshipGroup(data)) {
            TryStartDialog(DialogPlanetEvents::AttackingEnemy);
        }
    } else if (task == Task::Attack && Query::HasHumanOwner(data)) {
        // An added Attack is taken by the branch above, so this is reached when the task is
        // removed.
        TryStartDialog(DialogPlanetEvents::SuccessfullyDefended);
    }
}

void PlanetRules::Planet_OnProductionComplete() {
    // Production adds one ship to the owner's group at this planet, so 7 become 8. If the owner
    // has no group here, one is created and put into orbit first.
    SpaceshipGroupData* group = Groups()->Data()->GetOwnerSpaceshipGroupData(data->OwnerName(), data->Id());
    if (!group) {
        group = Groups()->CreateSpaceshipGroup(data)->Data();
        data->Setter().OrbitingSpaceshipGroupsAdd(group);
    }
    group->Setter().SetCount(group->Count() + 1);
}

void PlanetRules::Planet_OnAttackPerformed(SpaceshipGroupData* group) { group->Setter().SetCount(group->Count() - 1); }

void PlanetRules::Planet_OnColonizationPerformed(int ownershipGain) {
    IPlanetDataSetter setter = data->Setter();
    // The clamp makes a gain that overshoots land exactly on FullOwnership, which the comparison
    // below relies on.
    setter.SetOwnership(Math::Clamp(data->Ownership() + ownershipGain, 0, PlanetData::FullOwnership));
    if (data->Ownership() != PlanetData::FullOwnership) return;

    // The owner is taken from the colonizator's name, so that name may be cleared only afterwards.
    setter.SetOwnerName(data->ColonizatorName());
    setter.SetColonizatorName(PlayerName::None);
}

void PlanetRules::Planet_OnStatusChanged(PlanetStatus status) {
    IPlanetDataSetter setter = data->Setter();
    // Written first, so that handlers run by the writes below already find the planet dead and
    // IsPlanetReadyToBeColonized refuses a last remaining group. The tasks are cleared last,
    // because a group leaving the list can add Attack again while two others remain.
    setter.SetStatus(status);
    if (status != PlanetStatus::Dead) return;

    setter.SetOwnerName(PlayerName::None);
    setter.SetColonizatorName(PlayerName::None);
    // A small group can die within the write, and so leave the list.
    const auto groups = data->OrbitingSpaceshipGroups();
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) (*group)->Setter().SetIsDying(true);
    while (data->TasksCount() > 0) setter.TasksRemove(data->Tasks().back());
}

void PlanetRules::ToggleTask(PlanetTask::Name task, bool isRunning) {
    if (isRunning) {
        data->Setter().TasksAdd(task);
    } else {
        data->Setter().TasksRemove(task);
    }
}
