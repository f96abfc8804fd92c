#pragma once

#include <memory>

#include "battle/info/PlanetInfoOutline.h"
#include "battle/planets/PlanetData.h"
#include "battle/planets/tasks/PlanetTaskRunner.h"
#include "engine/scene/SceneObject.h"

class PlanetAnimator;
class PlanetBillboard;
class PlanetInfo;
class PlanetOrbit;
class PlanetRing;
class PlanetSatelliteController;
class PlanetScalar;
class PlanetSpinFree;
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
    void AnimateIn();
    // From now on the planet takes part in play.
    void Launch();
    void Execute();
    void LateExecute();

    void ToggleSelectionMarker(PlanetInfoOutline::State state);
    void ToggleZoomIndicator(bool toggle);

    PlanetData* Data() const { return data.get(); }
    float Scale() const;
    PlanetInfo* Info() const { return planetInfo; }

private:
    void OnDestroyed() override;

    void CreateInfo();
    void CreateOrbit();
    void CreateSatellite();

    void Data_OnTaskChanged(PlanetTask::Name name, bool isAdded);
    void Data_OnOrbitingSpaceshipGroupsChanged();
    void Data_OnHasSatelliteChanged();
    void Data_OnOwnershipChanged();
    void Data_OnOwnerNameChangedDetailed(PlayerName formerOwner, PlayerName newOwner);
    void Tasks_OnTaskUpdated(PlanetTask::Name name, int parameter);
    void Orbit_OnPositionOnOrbitChanged(Vec3 position);
    void StatusController_OnDeadEffectStarted();

    Template<PlanetInfo> planetInfoPrefab;
    Template<PlanetOrbit> planetOrbitPrefab;
    Template<PlanetSatelliteController> planetSatelliteControllerPrefab;
    Ref<PlanetScalar> planetScalar;
    Ref<PlanetBillboard> planetBillboard;
    Ref<PlanetRing> planetRing;
    Ref<PlanetAnimator> planetAnimator;
    Ref<PlanetSpinFree> planetSpinFree;
    Ref<PlanetStatusController> planetStatusController;
    Ref<SceneObject> planetAtmosphere;

    std::shared_ptr<PlanetData> data;
    Ref<PlanetInfo> planetInfo;
    Ref<PlanetOrbit> planetOrbit;  // none for a planet that stands still; it lies beside the planet, not below it
    Ref<PlanetSatelliteController> planetSatelliteController;
    PlanetTaskRunner tasks;
    bool isLaunched = false;
};
