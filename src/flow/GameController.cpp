/*
 * Connects the satellite's flights with the flow handler chosen for the XR and game modes.
 * Initialize finds both and must run before the other calls, which go through them. Progress from
 * either side is passed on as this class's own events, while a finished flight goes to the handler
 * first and is then reported as a first or a later arrival. Flights start beside the camera and
 * end at the edge of the satellite's orbit.
 */
#include "flow/GameController.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "flow/Satellite.h"
#include "flow/ar/ARHitIndicator.h"
#include "flow/handlers/ARFlowHandler.h"
#include "flow/handlers/NonARGameFlowHandler.h"
#include "flow/handlers/NonARQuickBattleFlowHandler.h"
#include "foundation/data/GameConfig.h"

void GameController::Declare(Fields& fields) {
    fields.Add("satelliteShowOffsetFromARCamera", satelliteShowOffsetFromARCamera);
    fields.Add("planeIndicator", planeIndicator);
}

void GameController::Initialize() {
    // The world root is moved when the world is placed, and nothing here may go with it.
    Object()->SetParent(nullptr, Keep::LocalPose);

    // The satellite may still be inactive at this point, so the search includes inactive objects.
    satellite = Object()->GetInChildren<::Satellite>(Inactive::Include);
    satellite->Initialize();
    satellite->SetOrbitRadius(PlanetRadius);
    satellite->OnGameStartingAnimationComplete.Add(this, [this] { OnReadyToLoadLevel(); });
    satellite->OnSatelliteFlyIntoSceneComplete.Add(this, &GameController::OnSatelliteFlyIntoSceneComplete);

    gameFlowHandler = GetGameFlowHandler();
    gameFlowHandler->OnStarterObjectIsPlaced.Add(this, [this](SceneObject* world) { OnStarterObjectIsPlaced(world); });
    gameFlowHandler->OnSatelliteParentRequiresChange.Add(this, [this](SceneObject* parent, bool worldPositionStays) {
        satellite->Object()->SetParent(parent, worldPositionStays ? Keep::WorldPose : Keep::LocalPose);
    });
    gameFlowHandler->OnReadyToShowSatelliteInitially.Add(this, &GameController::ShowSatelliteInitially);
    gameFlowHandler->OnPrepareForHologramFlowCompleted.Add(this, [this] { OnPrepareForHologramFlowCompleted(); });
    gameFlowHandler->OnGameplayShouldStart.Add(this, [this] { OnGameplayStarted(); });
    // Comes last, so that whatever the handler raises while it initialises already finds its
    // subscribers.
    gameFlowHandler->Initialize(planeIndicator);
}

// Each pairing of AR or not with quick battle or not has its own handler, looked up below this
// object.
IGameFlowHandler* GameController::GetGameFlowHandler() const {
    const bool isQuickBattle = GameConfig::SelectedGameMode() == GameMode::QuickBattle;
    if (GameConfigExtensions::IsAR(GameConfig::SelectedXRMode())) {
        if (isQuickBattle) return Object()->GetInChildren<ARQuickBattleFlowHandler>();
        return Object()->GetInChildren<ARGameFlowHandler>();
    }
    if (isQuickBattle) return Object()->GetInChildren<NonARQuickBattleFlowHandler>();
    return Object()->GetInChildren<NonARGameFlowHandler>();
}

void GameController::Execute() { gameFlowHandler->Execute(); }

void GameController::Dispose() {
    gameFlowHandler->Dispose();
    satellite->Dispose();
}

SceneObject* GameController::MainCamera() const { return gameFlowHandler->MainCamera(); }
bool GameController::IndicatorPlaced() const { return gameFlowHandler->IndicatorPlaced(); }
bool GameController::IsSatelliteOrbiting() const { return satellite->IsOrbiting(); }

void GameController::PrepareForHologramFlow() { gameFlowHandler->OnHologramFlowStarted(); }
void GameController::PlayGameStartingSequence() { satellite->PlayGameStartingAnimation(); }
void GameController::RestartGameFlow() { gameFlowHandler->PrepareForLevelRestart(); }

void GameController::ShowSatelliteInitially() {
    // The satellite hangs on the indicator for its first flight; ShowSatelliteFromBehindCamera
    // leaves the parent as it is.
    satellite->Object()->SetParent(planeIndicator->Object());
    const Flight flight = PrepareSatelliteForFlyingIntoScene();
    satellite->FlyIntoSceneInitially(flight.start, flight.target);
}

void GameController::ShowSatelliteFromBehindCamera() {
    const Flight flight = PrepareSatelliteForFlyingIntoScene();
    satellite->FlyIntoScene(flight.start, flight.target);
}

void GameController::SkipSatelliteFlight() {
    satellite->HideImmediately();
    // The handler hears of a first arrival just as after a flight, but this method itself raises
    // neither arrival event.
    TryHandleFirstArrival();
}

void GameController::OnSatelliteFlyIntoSceneComplete() {
    // The handler is told of every arrival, and before the event, so listeners find its work
    // already done.
    gameFlowHandler->HandleOnSatelliteFlyIntoSceneComplete();
    if (TryHandleFirstArrival()) {
        OnSatelliteInitiallyFlewToARIndicator();
    } else {
        OnSatelliteEnteredScene();
    }
}

bool GameController::TryHandleFirstArrival() {
    // The exchange sets the flag as it reads it, so this succeeds once in the controller's life,
    // whether by a flight or a skip. RestartGameFlow does not reset it.
    if (std::exchange(satelliteFlewToARIndicatorAlready, true)) return false;

    gameFlowHandler->HandleOnSatelliteInitialFlyIntoSceneComplete();
    return true;
}

GameController::Flight GameController::PrepareSatelliteForFlyingIntoScene() const {
    const float side = Random::Range(0, 2) == 0 ? 1 : -1;
    // The side mirrors x and the zero drops y: an offset of (3, 1, 4) becomes (3, 0, 4) or (-3, 0,
    // 4) in the camera's space.
    const Vec3 entryPoint = MainCamera()->PointToWorld(satelliteShowOffsetFromARCamera * Vec3(side, 0, 1));
    // The start is converted to the world container's space here, while the target is worked out
    // from the unconverted point.
    return {gameFlowHandler->WorldContainer()->PointToLocal(entryPoint),
            CalculateLocalSatelliteMoveToPosition(entryPoint)};
}

// A point on the near or the far side of the orbit's square, whichever faces the entry.
Vec3 GameController::CalculateLocalSatelliteMoveToPosition(Vec3 entryPoint) const {
    const SceneObject* world = gameFlowHandler->WorldContainer();
    const Vec3 center = world->LocalPosition();
    const Vec3 direction = Math::Normalized(entryPoint - center);
    // Only the sign of z counts, so that side is a full radius away: a direction of (0.6, 0, 0.8)
    // gives an offset of (3, 0, 5).
    const Vec3 target =
        world->PointToLocal(center + PlanetRadius * Vec3(direction.x, direction.y, Math::Sign(direction.z)));
    // A turned world can push a coordinate past the radius. Turned by 45 degrees, (3, 0, 5) can
    // become about (5.66, 0, 1.41), and x is cut to 5. The height is not limited.
    return {Math::Clamp(target.x, -PlanetRadius, PlanetRadius), target.y,
            Math::Clamp(target.z, -PlanetRadius, PlanetRadius)};
}
