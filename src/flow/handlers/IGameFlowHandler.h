#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class ARHitIndicator;

// The stages of the game scene that differ between the modes: how the world gets in front of the player, what the
// hologram stage opens with, and when a loaded level may be played. GameController runs one handler for the whole
// scene.
class IGameFlowHandler : public Component {
public:
    Event<SceneObject*> OnStarterObjectIsPlaced;  // with the world container
    // The new parent, or null for none, and whether the satellite keeps its place in the world.
    Event<SceneObject*, bool> OnSatelliteParentRequiresChange;
    Event<> OnReadyToShowSatelliteInitially;
    Event<> OnPrepareForHologramFlowCompleted;
    Event<> OnGameplayShouldStart;

    SceneObject* MainCamera() const { return mainCamera; }
    SceneObject* WorldContainer() const { return worldContainer; }
    bool IndicatorPlaced() const { return indicatorPlaced; }

    virtual void Initialize(ARHitIndicator* arPlaneIndicator) = 0;
    virtual void Execute() = 0;
    virtual void Dispose() = 0;

    // The hologram stage begins, or begins again.
    virtual void OnHologramFlowStarted() = 0;
    virtual void HandleOnSatelliteFlyIntoSceneComplete() {}
    // After the above, for the scene's first flight.
    virtual void HandleOnSatelliteInitialFlyIntoSceneComplete() = 0;
    virtual void PrepareForLevelRestart() {}

protected:
    // Calls HandleOnLoadingComplete when the loading curtain has lifted, or at once if there is none.
    void AwaitLoadingComplete();
    virtual void HandleOnLoadingComplete() = 0;

    Ref<SceneObject> mainCamera;
    Ref<SceneObject> worldContainer;
    bool indicatorPlaced = false;
};
