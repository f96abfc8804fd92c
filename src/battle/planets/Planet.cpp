/*
 * Joins a planet's record to its parts in the scene. Initialize scales the planet, subscribes to
 * the record and builds the info, orbit and satellite from prefabs; it must come first, because
 * the other calls use those parts. From then on, changes in the record arrive through the Data_
 * handlers, which start or stop tasks and update the visuals. Results of tasks and of the status
 * chain leave through the planet's own events, while the positions of planet and satellite are
 * written straight back to the record. Until Launch the orbit is not run and changes of owner are
 * ignored.
 */
#include "battle/planets/Planet.h"

#include "battle/info/PlanetInfo.h"
#include "battle/info/PlanetInfoProgressTracker.h"
#include "battle/planets/PlanetAnimator.h"
#include "battle/planets/PlanetBillboard.h"
#include "battle/planets/PlanetDataExtensions.h"
#include "battle/planets/PlanetOrbit.h"
#include "battle/planets/PlanetRing.h"
#include "battle/planets/PlanetSatelliteController.h"
#include "battle/planets/PlanetScalar.h"
#include "battle/planets/PlanetSpinFree.h"
#include "battle/planets/PlanetStatusController.h"
#include "battle/players/HumanPlayerName.h"
#include "engine/content/Fields.h"
#include "engine/input/Collider.h"
#include "flow/GameManager.h"
#include "foundation/effects/FXAndSFXManager.h"
#include "foundation/sound/SoundNames.h"

namespace {

constexpr float AtmosphereOffset = 0.1f;  // away from the camera

void PlaySound(const char* name) { GameManager::Instance()->FxAndSfxManager()->PlaySFX(name, nullptr, Vec3(0), 0); }

}  // namespace

// The info, orbit and satellite controller are absent here, because Initialize creates them from
// the three prefabs.
void Planet::Declare(Fields& fields) {
    fields.Add("planetInfoPrefab", planetInfoPrefab);
    fields.Add("planetOrbitPrefab", planetOrbitPrefab);
    fields.Add("planetSatelliteControllerPrefab", planetSatelliteControllerPrefab);
    fields.Add("planetScalar", planetScalar);
    fields.Add("planetBillboard", planetBillboard);
    fields.Add("planetRing", planetRing);
    fields.Add("planetAnimator", planetAnimator);
    fields.Add("planetSpinFree", planetSpinFree);
    fields.Add("planetStatusController", planetStatusController);
    fields.Add("planetAtmosphere", planetAtmosphere);
}

void Planet::Initialize(PlanetData* planetData) {
    // The scale has to be set first: the animator notes sizes further down, and the info,
    // satellite and status parts are set up with Scale().
    planetScalar->Initialize();
    planetScalar->ScaleForPopulation(planetData->Population());
    // Reparenting keeps the size in the world, so the atmosphere's local scale can change here.
    // The animator must note that scale afterwards, before it sets it to zero.
    planetBillboard->ParentAndAlign(planetAtmosphere, AtmosphereOffset);
    planetAnimator->Initialize(planetData->RingType() != PlanetRingType::None);
    planetRing->SetType(planetData->RingType());

    // Shares ownership, so the record lives as long as the planet refers to it. The record must
    // already be held by a shared_ptr.
    data = planetData->shared_from_this();
    data->OnOwnerNameChangedDetailed.Add(this, &Planet::Data_OnOwnerNameChangedDetailed);
    data->OnOwnershipChanged.Add(this, &Planet::Data_OnOwnershipChanged);
    data->OnOrbitingSpaceshipGroupsChanged.Add(this, &Planet::Data_OnOrbitingSpaceshipGroupsChanged);
    data->OnTaskChanged.Add(this, &Planet::Data_OnTaskChanged);
    data->OnHasSatelliteChanged.Add(this, &Planet::Data_OnHasSatelliteChanged);
    tasks.OnTaskUpdated.Add(this, &Planet::Tasks_OnTaskUpdated);

    CreateInfo();
    // CreateOrbit dereferences the optional orbit data, so a planet without any must not get that
    // far.
    if (data->HasOrbit() && !PlanetOrbitDataExtensions::IsEmpty(data->OrbitData())) CreateOrbit();
    CreateSatellite();

    // Subscribed before the controller's Initialize, so that a status reported during it still
    // gets out. The info must exist by now, because the handler of the death effect hides it.
    planetStatusController->OnPlanetStatusChanged.Add(this, [this](PlanetStatus status) { OnStatusChanged(status); });
    planetStatusController->OnPlanetStatusDeadEffectStarted.Add(this, &Planet::StatusController_OnDeadEffectStarted);
    planetStatusController->OnPlanetStatusDeadEffectCompleted.Add(this, [this] { OnDied(); });
    planetStatusController->Initialize(planetData, Scale());
}

void Planet::CreateInfo() {
    planetInfo = planetInfoPrefab.Instantiate(Object());
    planetBillboard->ParentAndAlign(planetInfo->Object(), 0);
    planetInfo->Initialize(Scale());
}

void Planet::CreateOrbit() {
    // Placed under the planet's parent: as a child, the orbit would be carried along by the planet
    // that moves on it.
    planetOrbit = planetOrbitPrefab.Instantiate(Object()->Parent());
    planetOrbit->Object()->SetLocalPose(Object()->LocalPosition(), Object()->LocalRotation());
    planetOrbit->LoadData(*data->OrbitData());
    planetOrbit->Initialize();
    // Subscribed after the orbit's setup, so positions reported during that setup do not move the
    // planet.
    planetOrbit->OnPositionOnOrbitChanged.Add(this, &Planet::Orbit_OnPositionOnOrbitChanged);
}

void Planet::CreateSatellite() {
    planetSatelliteController = planetSatelliteControllerPrefab.Instantiate(Object());
    planetSatelliteController->Initialize(Scale());
    planetSatelliteController->OnSatelliteMoves.Add(
        this, [this](Vec3 position) { data->Setter().SetSatellitePosition(position); });
}

void Planet::AnimateIn() { planetAnimator->AnimateIn(); }

void Planet::Launch() {
    if (planetOrbit) {
        planetOrbit->AnimateIn();
        planetOrbit->SetOwnerColor(data->OwnerName());
    }
    // Called directly, because the ownership that the record starts with must be shown without
    // waiting for a change.
    Data_OnOwnershipChanged();
    isLaunched = true;
}

void Planet::Execute() {
    planetInfo->Execute();
    planetSatelliteController->Execute();
    planetSpinFree->Execute();
    planetStatusController->Execute();
    if (planetOrbit && isLaunched) planetOrbit->Execute();
    tasks.Execute();
}

void Planet::LateExecute() { planetBillboard->Execute(); }

void Planet::ToggleSelectionMarker(PlanetInfoOutline::State state) { planetInfo->Outline()->TriggerState(state); }

void Planet::ToggleZoomIndicator(bool toggle) { planetInfo->ToggleZoomIcon(toggle); }

float Planet::Scale() const { return planetScalar->Scale(); }

void Planet::OnDestroyed() {
    // The orbit lies beside the planet and would stay in the scene if it were not destroyed here
    // too.
    tasks.StopAll();
    if (planetOrbit) planetOrbit->Object()->Destroy();
}

void Planet::Data_OnTaskChanged(PlanetTask::Name name, bool isAdded) {
    PlanetInfoProgressTracker* tracker = planetInfo->ProgressTracker();
    if (!isAdded) {
        tasks.TryStopTask(name);
        // With a colonizator still set, the tracker is left as it is when the attack ends.
        if (name == PlanetTask::Name::Attack && !PlanetDataExtensions::HasColonizator(Data())) {
            tracker->HandlePostAttack();
        }
        return;
    }

    tasks.TryStartTask(name, this);
    // A colonisation or a fight shows with the change of groups that began it, which is still on its way here.
    switch (name) {
        // Production needs no change of groups to begin, so the groups and the owner are handed
        // over at once.
        case PlanetTask::Name::Production:
            tracker->SetToProductionStateAndShowVisuals(data->OrbitingSpaceshipGroups(), data->OwnerName());
            break;
        case PlanetTask::Name::Colonization: tracker->SetToColonizationState(); break;
        case PlanetTask::Name::Attack: tracker->SetToAttackState(); break;
    }
}

void Planet::Data_OnOrbitingSpaceshipGroupsChanged() {
    planetInfo->ProgressTracker()->UpdateVisuals(data->OrbitingSpaceshipGroups(), data->OwnerName());
}

void Planet::Data_OnHasSatelliteChanged() {
    if (data->HasSatellite()) {
        planetSatelliteController->AnimateIn();
    } else if (planetSatelliteController->HasSatellite()) {
        planetSatelliteController->Explode();
    }
}

void Planet::Data_OnOwnershipChanged() {
    planetInfo->ProgressTracker()->SetColonizationProgress(data->Ownership());
    // The capture sound needs both full ownership and a colonizator: at 99 only the progress is
    // updated, at 100 the sound follows, and it differs for the human player.
    if (data->Ownership() != PlanetData::FullOwnership || !PlanetDataExtensions::HasColonizator(Data())) return;

    const bool byHuman = data->ColonizatorName() == HumanPlayerName();
    PlaySound(byHuman ? SoundNames_2D::PlanetCaptured : SoundNames_2D::PlanetCapturedAI);
}

void Planet::Data_OnOwnerNameChangedDetailed(PlayerName formerOwner, PlayerName newOwner) {
    // Launch gives the orbit its first colour, so earlier changes of owner need neither sound nor
    // animation.
    if (!isLaunched) return;

    if (formerOwner == HumanPlayerName()) PlaySound(SoundNames_2D::PlanetLost);
    if (planetOrbit) planetOrbit->AnimateOwnerColor(newOwner);
}

// The meaning of the parameter depends on the task. A 1 is one point of ownership for
// colonization, but the second group in order of arrival for an attack; production ignores it. An
// index outside the list throws.
void Planet::Tasks_OnTaskUpdated(PlanetTask::Name name, int parameter) {
    switch (name) {
        case PlanetTask::Name::Production: OnProductionComplete(); break;
        case PlanetTask::Name::Colonization: OnColonizationPerformed(parameter); break;
        case PlanetTask::Name::Attack: OnAttackPerformed(data->OrbitingSpaceshipGroupsAtIndex(parameter)); break;
    }
}

void Planet::Orbit_OnPositionOnOrbitChanged(Vec3 position) {
    Object()->SetLocalPosition(position);
    data->Setter().SetPosition(position);
}

void Planet::StatusController_OnDeadEffectStarted() {
    // The planet stays in the scene until the effect completes, so it must stop reacting to the
    // collider now.
    Object()->Get<Collider>()->SetEnabled(false);
    planetAnimator->HideImmediatelly();
    planetInfo->ToggleRenderers(false);
}
