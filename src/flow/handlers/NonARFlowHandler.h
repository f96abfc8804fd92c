#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "flow/handlers/IGameFlowHandler.h"

class CameraController;
class NonARNavigationSphere;
class Planet;
class PlanetInfo;
namespace VX::Level::Data {
class LevelData;
class LevelCameraData;
}  // namespace VX::Level::Data

// The flow of the plain 3D view, for campaign and quick battle alike. The world stays at the origin and counts as
// placed when the satellite first arrives. The orbit camera frames each hologram, flies by the starting planet, and in
// a battle zooms in on the planet that is tapped while Change View is held.
class NonARFlowHandler : public IGameFlowHandler {
public:
    // The camera's own, passed on for the tutorial.
    Event<Vec3> OnCameraRotated;
    Event<> OnCameraMoveComplete;
    Event<> OnCameraTouchReleased;

    void Declare(Fields& fields) override;

    void Initialize(ARHitIndicator* arPlaneIndicator) override;
    void Execute() override;
    void Dispose() override;
    void HandleOnSatelliteInitialFlyIntoSceneComplete() override;
    void PrepareForLevelRestart() override { isRestartingGameFlow = true; }

protected:
    using LevelData = VX::Level::Data::LevelData;

    // The level that the hologram shows.
    virtual std::shared_ptr<LevelData> HologramLevel() const = 0;

private:
    static constexpr int NoPlanet = -1;

    void HandleOnLoadingComplete() override { OnReadyToShowSatelliteInitially(); }

    void HologramLevelController_OnHologramLevelShown();
    void SetupCameraControllerAndNavigationSphere(const LevelData* level);
    VX::Level::Data::LevelCameraData FrameGeneratedLevel(const LevelData* level, Vec3 center, float radius) const;
    void CameraController_OnCameraSetupComplete();
    void HologramLevelController_OnHologramLevelPreparingForGameStart();
    void CameraController_OnCameraSequenceComplete();

    void LevelController_OnLevelLoading();
    void LevelController_OnLevelLoadComplete();
    void LevelController_OnLevelGameplayFinished();
    void LevelController_OnLevelUnloading();

    void OnButtonChangeView_Hold(bool isHolding);
    void OnButtonChangeView_Clicked();
    void OnPlanetSelected(Planet* planet);
    void PlanetController_OnPlanetDied(int id);
    bool IsZoomedIn() const;
    void ReturnToOverview();
    void ForgetZoomedPlanet();

    Ref<NonARNavigationSphere> navigationSphere;
    Ref<CameraController> cameraController;
    Template<PlanetInfo> planetInfoPrefab;  // measured, to frame a generated battle

    Ref<ARHitIndicator> indicator;
    int currentZoomedPlanetId = NoPlanet;
    int cameraTransitionCount = 0;      // changes of view in this level
    bool isInitialFlow = false;         // from the satellite's first arrival to the first hologram
    bool isFlyByRunning = false;        // gameplay waits for it
    bool isRestartingGameFlow = false;  // until the level has loaded again
    RoutineHandle initialFlowInvokeEnumerator;
};
