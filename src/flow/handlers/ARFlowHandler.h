#pragma once

#include "engine/core/Math.h"
#include "flow/handlers/IGameFlowHandler.h"
#include "foundation/settings/ImpactFeedback.h"

class ARFoundationController;
class ARScanningHint;
class ARWorldContainer;

// What both game modes do in AR. The player scans the room until a surface is found, an indicator follows it, and a tap
// places the world there; pinches then size it and drags lift it. The hologram stage waits until the player has been
// taught all this once in the run.
class ARFlowHandler : public IGameFlowHandler {
public:
    void Declare(Fields& fields) override;

    void Initialize(ARHitIndicator* arPlaneIndicator) override;
    void Execute() override;
    void Dispose() override;

    void OnHologramFlowStarted() final;
    void HandleOnSatelliteFlyIntoSceneComplete() override { AlignWorldContainerToCamera(); }
    void HandleOnSatelliteInitialFlyIntoSceneComplete() override;

protected:
    virtual void BeginHologramStage() = 0;
    virtual void LogFirstSurface() const;

    // Takes the world up, to be placed again.
    void StartPointDetection();
    static void TogglePinchDetection(bool enable);

private:
    void HandleOnLoadingComplete() override;
    void SetSatelliteTarget();
    void HandleOnSurfaceDetected();
    void HandleFirstSurface();
    void OnPlaneIndicatorTapped();
    void HandlePlayerHologramPlanetPinched(float pinch, float vel);
    void HandlePlayerHologramPlanetDragged(Vec2 screenPos, Vec2 delta);
    void AlignWorldContainerToCamera();
    void TutorialController_OnARControlsTutorialCompleted();

    ZQ::Haptics::ImpactFeedback planeIndicatorTapFeedbackStrength = ZQ::Haptics::ImpactFeedback::Medium;
    Ref<ARScanningHint> arScanningHint;
    Ref<ARFoundationController> arFoundationController;
    Vec2 minMaxARWorldScale;  // units to a metre
    float worldMaxYHeightFromOrigin = 3;
    float maxScalingVelocity = 1.8f;

    Ref<ARWorldContainer> arWorldContainer;
    Ref<ARHitIndicator> planeIndicator;
    Vec3 arWorldPosition;
    float scanningStartTime = 0;  // unscaled
    bool isDetectingPlanes = false;
    bool dragEnabled = false;
};

// The campaign in AR: the level wheel chooses what the hologram shows, and its back button takes the world up again.
class ARGameFlowHandler final : public ARFlowHandler {
public:
    void Initialize(ARHitIndicator* arPlaneIndicator) override;
    void Dispose() override;

private:
    void BeginHologramStage() override { OnPrepareForHologramFlowCompleted(); }
    void LogFirstSurface() const override;
};

// A quick battle in AR: the hologram shows the level that was generated last.
class ARQuickBattleFlowHandler final : public ARFlowHandler {
public:
    void Initialize(ARHitIndicator* arPlaneIndicator) override;
    void Dispose() override;

private:
    void BeginHologramStage() override;
};
