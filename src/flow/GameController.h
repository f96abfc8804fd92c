#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class ARHitIndicator;
class IGameFlowHandler;
class Satellite;

// Joins the satellite and the flow handler of the run's modes, both found below it, and reports their progress to the
// GameManager.
class GameController final : public Component {
public:
    static constexpr float PlanetRadius = 5;  // of the satellite's orbit

    Event<SceneObject*> OnStarterObjectIsPlaced;    // with the world container
    Event<> OnSatelliteInitiallyFlewToARIndicator;  // its first arrival
    Event<> OnSatelliteEnteredScene;                // every later one
    Event<> OnPrepareForHologramFlowCompleted;
    Event<> OnReadyToLoadLevel;
    Event<> OnGameplayStarted;

    void Declare(Fields& fields) override;

    void Initialize();
    void Execute();
    void Dispose();

    IGameFlowHandler* GameFlowHandler() const { return gameFlowHandler; }
    ::Satellite* Satellite() const { return satellite; }
    SceneObject* MainCamera() const;
    bool IndicatorPlaced() const;
    bool IsSatelliteOrbiting() const;

    void PrepareForHologramFlow();
    // The satellite's dive, which ends with OnReadyToLoadLevel.
    void PlayGameStartingSequence();
    void RestartGameFlow();
    void ShowSatelliteFromBehindCamera();
    // Takes the satellite away, and places the world if it was still waiting for the first arrival.
    void SkipSatelliteFlight();

private:
    struct Flight {
        Vec3 start, target;
    };

    IGameFlowHandler* GetGameFlowHandler() const;
    void ShowSatelliteInitially();
    void OnSatelliteFlyIntoSceneComplete();
    bool TryHandleFirstArrival();
    Flight PrepareSatelliteForFlyingIntoScene() const;
    Vec3 CalculateLocalSatelliteMoveToPosition(Vec3 entryPoint) const;

    Vec3 satelliteShowOffsetFromARCamera{0};  // x is to either side, z ahead
    Ref<ARHitIndicator> planeIndicator;

    Ref<IGameFlowHandler> gameFlowHandler;
    Ref<::Satellite> satellite;
    bool satelliteFlewToARIndicatorAlready = false;
};
