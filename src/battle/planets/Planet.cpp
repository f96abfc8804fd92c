#include "battle/planets/Planet.h"

#include "battle/planets/PlanetDataExtensions.h"
#include "battle/planets/PlanetScalar.h"
#include "battle/planets/PlanetStatusController.h"
#include "battle/players/HumanPlayerName.h"
#include "engine/content/Fields.h"
#include "engine/input/Collider.h"
#include "flow/GameManager.h"
#include "foundation/effects/FXAndSFXManager.h"
#include "foundation/sound/SoundNames.h"

namespace {

void PlaySound(const char* name) { GameManager::Instance()->FxAndSfxManager()->PlaySFX(name, nullptr, Vec3(0), 0); }

}  // namespace

void Planet::Declare(Fields& fields) {
    fields.Add("planetScalar", planetScalar);
    fields.Add("planetStatusController", planetStatusController);
}

void Planet::Initialize(PlanetData* planetData) {
    planetScalar->Initialize();
    planetScalar->ScaleForPopulation(planetData->Population());

    data = planetData->shared_from_this();
    data->OnOwnerNameChangedDetailed.Add(this, &Planet::Data_OnOwnerNameChangedDetailed);
    data->OnOwnershipChanged.Add(this, &Planet::Data_OnOwnershipChanged);
    data->OnTaskChanged.Add(this, &Planet::Data_OnTaskChanged);
    tasks.OnTaskUpdated.Add(this, &Planet::Tasks_OnTaskUpdated);

    planetStatusController->OnPlanetStatusChanged.Add(this, [this](PlanetStatus status) { OnStatusChanged(status); });
    planetStatusController->OnPlanetStatusDeadEffectStarted.Add(this, &Planet::StatusController_OnDeadEffectStarted);
    planetStatusController->OnPlanetStatusDeadEffectCompleted.Add(this, [this] { OnDied(); });
    planetStatusController->Initialize(planetData);
}

void Planet::Launch() {
    Data_OnOwnershipChanged();
    isLaunched = true;
}

void Planet::Execute() {
    planetStatusController->Execute();
    tasks.Execute();
}

void Planet::LateExecute() {}

float Planet::Scale() const { return planetScalar->Scale(); }

void Planet::OnDestroyed() { tasks.StopAll(); }

void Planet::Data_OnTaskChanged(PlanetTask::Name name, bool isAdded) {
    if (isAdded) {
        tasks.TryStartTask(name, this);
    } else {
        tasks.TryStopTask(name);
    }
}

void Planet::Data_OnOwnershipChanged() {
    if (data->Ownership() != PlanetData::FullOwnership || !PlanetDataExtensions::HasColonizator(Data())) return;

    const bool byHuman = data->ColonizatorName() == HumanPlayerName();
    PlaySound(byHuman ? SoundNames_2D::PlanetCaptured : SoundNames_2D::PlanetCapturedAI);
}

void Planet::Data_OnOwnerNameChangedDetailed(PlayerName formerOwner, PlayerName /*newOwner*/) {
    if (!isLaunched) return;

    if (formerOwner == HumanPlayerName()) PlaySound(SoundNames_2D::PlanetLost);
}

void Planet::Tasks_OnTaskUpdated(PlanetTask::Name name, int parameter) {
    switch (name) {
        case PlanetTask::Name::Production: OnProductionComplete(); break;
        case PlanetTask::Name::Colonization: OnColonizationPerformed(parameter); break;
        case PlanetTask::Name::Attack: OnAttackPerformed(data->OrbitingSpaceshipGroupsAtIndex(parameter)); break;
    }
}

void Planet::StatusController_OnDeadEffectStarted() { Object()->Get<Collider>()->SetEnabled(false); }
