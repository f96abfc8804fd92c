#pragma once

#include <memory>

#include "battle/planets/PlanetData.h"
#include "battle/planets/tasks/PlanetTaskRunner.h"
#include "engine/scene/Component.h"

class PlanetScalar;
class PlanetStatusController;

// A planet in the scene. It shows its record, runs the tasks that the record lists, and turns what they and the status
// chain report into events for PlanetController.
class Planet final : public Component {
public:
    Event<> OnProductionComplete;
    Event<SpaceshipGroupData*> OnAttackPerformed;  // the group that loses a ship
    Event<int> OnColonizationPerformed;            // the ownership gained
    Event<PlanetStatus> OnStatusChanged;
    Event<> OnDied;  // the death effect has ended

    void Declare(Fields& fields) override;

    // The rules subscribe to the record before this, so the planet's handlers see what the rules have left.
    void Initialize(PlanetData* planetData);
    // From now on the planet takes part in play.
    void Launch();
    void Execute();
    void LateExecute();

    PlanetData* Data() const { return data.get(); }
    float Scale() const;

private:
    void OnDestroyed() override;

    void Data_OnTaskChanged(PlanetTask::Name name, bool isAdded);
    void Data_OnOwnershipChanged();
    void Data_OnOwnerNameChangedDetailed(PlayerName formerOwner, PlayerName newOwner);
    void Tasks_OnTaskUpdated(PlanetTask::Name name, int parameter);
    void StatusController_OnDeadEffectStarted();

    Ref<PlanetScalar> planetScalar;
    Ref<PlanetStatusController> planetStatusController;

    std::shared_ptr<PlanetData> data;
    PlanetTaskRunner tasks;
    bool isLaunched = false;
};
