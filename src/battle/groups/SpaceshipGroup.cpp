/*
 * Keeps a group's ships in step with its record. Handlers on the record's events spawn or explode
 * ships, steer the leader, switch the shooting effects and start the dying routine, so other code
 * changes the group by writing the record. Ships are added and removed only at the end of the
 * list, whose indices match those registered with movementHelper. Initialize must come first, as
 * the handlers need the record it stores.
 */
#include "battle/groups/SpaceshipGroup.h"

#include "battle/groups/Spaceship.h"
#include "battle/groups/SpaceshipGroupController.h"
#include "battle/groups/SpaceshipGroupFXAndSFXManager.h"
#include "battle/planets/PlanetController.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "levels/LevelController.h"

void SpaceshipGroup::Declare(Fields& fields) { fields.Add("fxAndSfxManager", fxAndSfxManager); }

void SpaceshipGroup::Initialize(SpaceshipGroupData* record, int count) {
    spaceships.reserve(count);
    movementHelper.Initialize(Object(), count, true);
    if (record->OrbitingPlanetId() != SpaceshipGroupData::NoPlanet) movementHelper.PlaceAt(record->OrbitingPlanetId());

    data = record->shared_from_this();
    data->OnCountChanged.Add(this, &SpaceshipGroup::Data_OnCountChanged);
    data->OnTargetPlanetIdChanged.Add(this, &SpaceshipGroup::Data_OnTargetPlanetIdChanged);
    data->OnMovementTypeChanged.Add(this, &SpaceshipGroup::Data_OnMovementTypeChanged);
    data->OnIsDyingChanged.Add(this, &SpaceshipGroup::Data_OnIsDyingChanged);
    data->OnIsShootingChanged.Add(this, &SpaceshipGroup::Data_OnIsShootingChanged);

    fxAndSfxManager->Initialize(data->OwnerName());
}

void SpaceshipGroup::Dispose() {
    fxAndSfxManager->Dispose();
    DiscardGroup();
}

void SpaceshipGroup::DiscardGroup() {
    movementHelper.Dispose();
    StopAllRoutines();
    // The handlers must be removed while data still points to the record, before the reset below.
    for (Event<>* event : {&data->OnCountChanged, &data->OnTargetPlanetIdChanged, &data->OnMovementTypeChanged,
                           &data->OnIsDyingChanged, &data->OnIsShootingChanged}) {
        event->RemoveAll(this);
    }
    data = nullptr;
    Object()->Destroy();
}

// Ships move over last first, and neither record is written, so no handler runs and no ship
// explodes.
void SpaceshipGroup::ConsumeSpaceshipGroupSpaceships(SpaceshipGroup* spaceshipGroup) {
    while (spaceshipGroup->SpaceshipCount() > 0) AddSpaceship(spaceshipGroup->RemoveLastSpaceship());
}

void SpaceshipGroup::Data_OnCountChanged() {
    while (SpaceshipCount() > data->Count()) ExplodeLastSpaceship();
    while (SpaceshipCount() < data->Count()) SpawnSpaceship(SpawnRadius());
}

void SpaceshipGroup::Data_OnTargetPlanetIdChanged() {
    if (data->TargetPlanetId() == SpaceshipGroupData::NoPlanet) return;

    movementHelper.MoveTo(data->TargetPlanetId(), [this] {
        // The local copy keeps the record alive through the event, even after DiscardGroup has
        // reset data.
        const auto arrived = data;  // a merge discards this view
        OnMovedToPlanet(arrived.get());
    });
}

void SpaceshipGroup::Data_OnMovementTypeChanged() { movementHelper.SetMovementType(data->MovementType()); }

void SpaceshipGroup::Data_OnIsDyingChanged() {
    // The view's own flag is never reset, so a later write of true cannot start a second routine
    // beside the first.
    if (data->IsDying() && !std::exchange(isDying, true)) StartRoutine(Die());
}

void SpaceshipGroup::Data_OnIsShootingChanged() {
    for (int i = 0; i < SpaceshipCount(); ++i) {
        // With 30 ships, indices 0 to 19 shoot and the other ten are switched off.
        spaceships[i]->ToggleShooting(data->IsShooting() && i < MaxShootingSpaceships);
    }
}

float SpaceshipGroup::SpawnRadius() const {
    const PlanetData* planet =
        LevelController::Current()->PlanetController()->Data()->GetPlanetData(data->OrbitingPlanetId());
    return planet ? LevelObstacleValues::GetPlanetRadiusForPopulation(planet->Population()) : NonOrbitingSpawnRadius;
}

void SpaceshipGroup::SpawnSpaceship(float radius) {
    SpaceshipPool* pool = LevelController::Current()->SpaceshipGroupController()->SpaceshipPool();
    Spaceship* spaceship = pool->GetSpaceship(data->OwnerName());

    const Vec3 position = Object()->LocalPosition() + Random::OnUnitSphere() * radius;
    const Quat anyRotation = Random::Rotation();
    // The ship becomes a sibling of the leader, so the leader's local position can serve as the
    // centre. The pose is relative to the parent and is therefore set after it.
    spaceship->Object()->SetParent(Object()->Parent(), Keep::LocalPose);
    spaceship->Object()->SetLocalPose(position, Math::Slerp(Object()->LocalRotation(), anyRotation, Random::Value()));
    AddSpaceship(spaceship);
}

void SpaceshipGroup::AddSpaceship(Spaceship* spaceship) {
    movementHelper.RegisterSpaceshipTransform(spaceship->Object(), SpaceshipCount());
    spaceships.emplace_back(spaceship);
}

Spaceship* SpaceshipGroup::RemoveLastSpaceship() {
    Spaceship* spaceship = spaceships.back();
    spaceships.pop_back();
    // After the pop the count equals the removed ship's index: of 5 ships, the last had index 4.
    // AddSpaceship mirrors this by registering before it appends.
    movementHelper.UnregisterSpaceshipTransform(SpaceshipCount());
    return spaceship;
}

void SpaceshipGroup::ExplodeLastSpaceship() {
    Spaceship* spaceship = RemoveLastSpaceship();
    fxAndSfxManager->Play(spaceship->Object()->LocalPosition());
    spaceship->Explode();
}

// Spreads the losses evenly over the dying time. The view goes on following the count, whoever writes it, and the
// write that leaves no ship discards the group.
Routine SpaceshipGroup::Die() {
    for (float remainingDyingTime = DyingTimeMax; data && data->Count() > 0; remainingDyingTime -= DyingTimeStep) {
        const int count = data->Count();
        // Rounding up costs at least one ship a step: 100 ships lose ceil(100 * 0.1 / 2.6) = 4,
        // then 96 lose ceil(96 * 0.1 / 2.5) = 4. With no more than a step left, the rest go
        // together.
        const int losses = remainingDyingTime > DyingTimeStep
                               ? Math::CeilToInt(static_cast<float>(count) * DyingTimeStep / remainingDyingTime)
                               : count;
        data->Setter().SetCount(count - losses);
        co_await Wait::Seconds(DyingTimeStep);
    }
}
