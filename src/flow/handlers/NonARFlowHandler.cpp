/*
 * Runs the game scene around an orbit camera, with no surface to find: the world counts as placed
 * once the satellite has flown in. A shown hologram leads to the camera's set-up, which frames the
 * level and lets the planets be tapped when it is done. Preparing for the game then starts a
 * fly-by that runs alongside the level's loading, with isFlyByRunning settling which of the two
 * starts gameplay. During battle the view button and planet taps zoom the camera in and out, and
 * currentZoomedPlanetId and cameraTransitionCount keep track of that until the level ends.
 */
#include "flow/handlers/NonARFlowHandler.h"

#include "battle/info/PlanetInfo.h"
#include "battle/planets/Planet.h"
#include "battle/planets/PlanetController.h"
#include "battle/planets/PlanetScaleSettings.h"
#include "battle/players/PlayerController.h"
#include "battle/players/PlayerHuman.h"
#include "engine/content/Fields.h"
#include "flow/GameManager.h"
#include "flow/ar/ARHitIndicator.h"
#include "flow/camera/CameraController.h"
#include "flow/camera/OpeningView.h"
#include "flow/handlers/NonARNavigationSphere.h"
#include "flow/hologram/HologramLevelController.h"
#include "flow/tutorials/TutorialController.h"
#include "foundation/settings/SettingsConnector.h"
#include "foundation/utilities/InvokeHelper.h"
#include "framework/adapters/VXAnalytics.h"
#include "levels/LevelController.h"
#include "levels/data/LevelData.h"
#include "levels/skybox/SkyboxController.h"
#include "ui/panels/UIPanelInGame.h"

using VX::Level::Data::LevelDataExtensions;

namespace {

constexpr float InitialSetupDelay = 1.2f;  // seconds in which the first hologram unfolds before the camera backs away
constexpr float SphereDepth = 6;           // below the lowest planet

HologramLevelController* Hologram() { return GameManager::Instance()->HologramLevelController(); }
UIPanelInGame* InGamePanel() { return GameManager::Instance()->GetPanel<UIPanelInGame>(); }

// Null until the level has loaded.
PlayerHuman* Human() {
    PlayerController* players = LevelController::Current()->PlayerController();
    return players ? players->GetPlayerHuman() : nullptr;
}

}  // namespace

void NonARFlowHandler::Declare(Fields& fields) {
    fields.Add("navigationSphere", navigationSphere);
    fields.Add("cameraController", cameraController);
    fields.Add("planetInfoPrefab", planetInfoPrefab);
}

void NonARFlowHandler::Initialize(ARHitIndicator* arPlaneIndicator) {
    indicator = arPlaneIndicator;
    indicator->DisableIndicator();
    indicator->Object()->SetLocalPosition(Vec3(0));

    navigationSphere->Initialize();
    cameraController->Initialize();
    cameraController->OnCameraRotated.Add(this, [this](Vec3 change) { OnCameraRotated(change); });
    cameraController->OnCameraRotatedHorizontally.Add(this, [this] { navigationSphere->TryShow(); });
    cameraController->OnCameraTouchReleased.Add(this, [this] { OnCameraTouchReleased(); });
    cameraController->OnCameraSequenceComplete.Add(this, &NonARFlowHandler::CameraController_OnCameraSequenceComplete);
    cameraController->OnCameraSetupComplete.Add(this, &NonARFlowHandler::CameraController_OnCameraSetupComplete);
    cameraController->OnCameraMoveComplete.Add(this, [this] { OnCameraMoveComplete(); });
    // The base class hands this out as the main camera, so it has to be set after the camera
    // controller is initialized.
    mainCamera = cameraController->TargetCameraTransform();
    worldContainer = SceneObject::Create("WorldContainer");

    // The fly-by follows the game manager's answer to a tap, not the tap, which it may ignore.
    Hologram()->TogglePinchDetection(false);
    Hologram()->OnHologramLevelPreparingForGameStart.Add(
        this, &NonARFlowHandler::HologramLevelController_OnHologramLevelPreparingForGameStart);
    Hologram()->OnHologramLevelShown.Add(this, &NonARFlowHandler::HologramLevelController_OnHologramLevelShown);

    LevelController* level = LevelController::Current();
    level->OnLevelLoading.Add(this, &NonARFlowHandler::LevelController_OnLevelLoading);
    level->OnLevelLoadComplete.Add(this, &NonARFlowHandler::LevelController_OnLevelLoadComplete);
    level->OnLevelGameplayFinished.Add(this, &NonARFlowHandler::LevelController_OnLevelGameplayFinished);
    level->OnLevelUnloading.Add(this, &NonARFlowHandler::LevelController_OnLevelUnloading);
    InGamePanel()->OnButtonChangeViewHold.Add(this, &NonARFlowHandler::OnButtonChangeView_Hold);
    InGamePanel()->OnButtonChangeViewClicked.Add(this, &NonARFlowHandler::OnButtonChangeView_Clicked);

    SkyboxController* skybox = GameManager::Instance()->SkyboxController();
    skybox->SetSkybox(SkyboxType::Skybox_01_Blue);
    skybox->ToggleSkyboxImmediately(true);
    indicator->EnableIndicatorCoreFX();
    AwaitLoadingComplete();
}

void NonARFlowHandler::Execute() {
    navigationSphere->Execute();
    cameraController->Execute();
}

void NonARFlowHandler::Dispose() {
    // A delayed set-up that is still pending must not reach the camera controller after it has
    // been disposed of.
    InvokeHelper::CancelInvoke(initialFlowInvokeEnumerator);
    cameraController->Dispose();
    navigationSphere->Dispose();
}

void NonARFlowHandler::HandleOnSatelliteInitialFlyIntoSceneComplete() {
    indicatorPlaced = true;
    // Makes the next hologram shown wait before the camera is set up; later ones are framed at
    // once.
    isInitialFlow = true;
    indicator->DisableIndicator();
    OnStarterObjectIsPlaced(worldContainer);
}

// The hologram stage

void NonARFlowHandler::HologramLevelController_OnHologramLevelShown() {
    // The first call finds the flag true, clears it and schedules this same method 1.2 s later;
    // that second call finds it false and does the set-up.
    if (!std::exchange(isInitialFlow, false)) return SetupCameraControllerAndNavigationSphere(HologramLevel().get());

    // The fly-by needs the overview that the set-up has yet to choose.
    Hologram()->TogglePlanetInputDetection(false);
    initialFlowInvokeEnumerator =
        InvokeHelper::Invoke(this, &NonARFlowHandler::HologramLevelController_OnHologramLevelShown, InitialSetupDelay);
}

void NonARFlowHandler::SetupCameraControllerAndNavigationSphere(const LevelData* level) {
    // A level that loads directly also comes here, perhaps while the delayed call is pending.
    // Cancelling it and clearing the flag keep the camera from being set up a second time.
    InvokeHelper::CancelInvoke(initialFlowInvokeEnumerator);
    isInitialFlow = false;

    const Vec3 center = LevelDataExtensions::GetCenterPosition(level);
    const float radius = LevelDataExtensions::GetFurthestPlanetDistanceFromPosition(level, center);
    const bool isGenerated = level->LevelIndex() == LevelData::GeneratedLevelIndex;
    // Only a generated level has its view worked out from its planets; any other opens with the
    // camera data it carries.
    cameraController->Setup(center, radius,
                            isGenerated ? FrameGeneratedLevel(level, center, radius) : level->CameraData());
    cameraController->EnableInputDetection();

    const bool isHologramStage = !LevelController::Current()->IsLevelLoaded();
    cameraController->SetAutoRotate(isHologramStage);
    if (isHologramStage) {
        // Taps stay off until CameraController_OnCameraSetupComplete, since a tap leads to the
        // fly-by, which ends in the overview being set up here.
        Hologram()->TogglePlanetInputDetection(false);
        navigationSphere->ForceShow();
    }
    // The sphere is centred under the level and sized by its extent: with the centre at (2, 0, 3),
    // the lowest planet at -1 and a radius of 10, it goes to (2, -7, 3) with a size of 20.
    navigationSphere->SetVisualsPosition({center.x, LevelDataExtensions::GetMinY(level) - SphereDepth, center.z},
                                         2 * radius);
}

VX::Level::Data::LevelCameraData NonARFlowHandler::FrameGeneratedLevel(const LevelData* level, Vec3 center,
                                                                       float radius) const {
    // Labels cannot be measured without the planet's display, so the level's own camera data is
    // used as it is.
    if (!planetInfoPrefab) return level->CameraData();
    return OpeningView::Choose(OpeningView::DiscsOf(*level, planetInfoPrefab), center, radius, level->CameraData(),
                               cameraController->DefaultFieldOfView());
}

void NonARFlowHandler::CameraController_OnCameraSetupComplete() {
    // While a restart is under way, or when no hologram is up, the planets' input is left as it
    // was.
    if (!isRestartingGameFlow && Hologram()->IsHologramLevelActive()) Hologram()->TogglePlanetInputDetection(true);
}

void NonARFlowHandler::HologramLevelController_OnHologramLevelPreparingForGameStart() {
    cameraController->SetAutoRotate(false);
    navigationSphere->StopShow();

    const auto level = HologramLevel();
    const PlanetData* planet = LevelDataExtensions::GetStartingPlanet(level.get());
    const float scale =
        SettingsConnector::Instance()->PlanetScaleSettings()->GetScaleForPopulation(planet->Population());
    // Set before the camera moves, so that a level which finishes loading during the fly-by leaves
    // the start of gameplay to its end.
    isFlyByRunning = true;
    cameraController->ZoomToPositionAndGoBackToDefaultOverview(planet->Position(), scale, nullptr);
}

// The level. Gameplay starts with whichever ends later, the fly-by or the load; a restart has no fly-by.

void NonARFlowHandler::CameraController_OnCameraSequenceComplete() {
    // The flag is cleared whether or not the level is playing. If the fly-by ends at 3 s and the
    // load at 5 s, nothing starts here and the load finds the flag down; if the load ends at 2 s,
    // gameplay starts here at 3 s. Camera sequences other than the fly-by find the flag down and
    // are ignored.
    if (std::exchange(isFlyByRunning, false) && LevelController::Current()->IsLevelPlaying()) OnGameplayShouldStart();
}

void NonARFlowHandler::LevelController_OnLevelLoading() {
    cameraController->SetAutoRotate(false);
    if (Hologram()->IsHologramLevelActive()) return;

    // A tool has loaded this level directly, so no hologram has set the scene for it.
    const LevelData* level = LevelController::Current()->LevelData();
    // No fly-by leads into such a level, so its load alone must be able to start gameplay.
    isFlyByRunning = false;
    navigationSphere->StopShow();
    GameManager::Instance()->SkyboxController()->SetSkybox(level->SkyboxType());
    SetupCameraControllerAndNavigationSphere(level);
}

void NonARFlowHandler::LevelController_OnLevelLoadComplete() {
    LevelController::Current()->PlanetController()->OnPlanetDied.Add(this,
                                                                     &NonARFlowHandler::PlanetController_OnPlanetDied);
    isRestartingGameFlow = false;
    if (!isFlyByRunning) OnGameplayShouldStart();
}

void NonARFlowHandler::LevelController_OnLevelGameplayFinished() {
    // Logged before the return to the overview, which the player did not ask for and which is not
    // counted.
    VXAnalytics::LogViewPointChangedCountEvent(LevelController::Current()->LevelIndex(), cameraTransitionCount);
    cameraTransitionCount = 0;
    ReturnToOverview();
    cameraController->SetAutoRotate(true);
}

void NonARFlowHandler::LevelController_OnLevelUnloading() {
    if (IsZoomedIn()) cameraController->ReturnToOverviewInstantly();
    // Done even when the camera is not zoomed in, because the planet's id is stored before the
    // zoom begins.
    ForgetZoomedPlanet();
    cameraTransitionCount = 0;
    isFlyByRunning = false;
    if (PlayerHuman* human = Human()) human->PlanetSelector()->TogglePlanetSelection(false);
}

// Changing the view

void NonARFlowHandler::OnButtonChangeView_Hold(bool isHolding) {
    PlayerHuman* human = Human();
    if (!human) return;  // the button was let go of as the level went

    // While the button is held, taps pick a planet to look at instead of selecting it for play.
    // The gameplay tutorial keeps its own hold on selection, so it is not touched then.
    if (!GameManager::Instance()->TutorialController()->IsGameplayTutorialActive())
        human->PlanetSelector()->TogglePlanetSelection(!isHolding && LevelController::Current()->IsLevelPlaying());
    // Removed in either case before it is added, so that two holds in a row do not subscribe
    // twice.
    human->OnPlanetClicked.Remove(this, &NonARFlowHandler::OnPlanetSelected);
    if (isHolding) human->OnPlanetClicked.Add(this, &NonARFlowHandler::OnPlanetSelected);
    LevelController::Current()->PlanetController()->TogglePlanetZoomMode(isHolding);
}

void NonARFlowHandler::OnPlanetSelected(Planet* planet) {
    const PlanetData* data = planet->Data();
    if (data->Id() == currentZoomedPlanetId) return;

    currentZoomedPlanetId = data->Id();
    // Only an orbiting planet is followed, as it leaves the position in its data; for the others
    // that position is enough.
    SceneObject* followee = data->HasOrbit() ? planet->Object() : nullptr;
    // Going from one planet to another is not counted as a transition. Overview, planet A, planet
    // B and back by the button count as 2: the first zoom in and the return.
    if (IsZoomedIn()) return cameraController->ZoomToPositionWhileZoomedIn(data->Position(), planet->Scale(), followee);

    ++cameraTransitionCount;
    InGamePanel()->ShowChangeViewButtonZoomedInStateIcon();
    cameraController->ZoomToPositionFromOverview(data->Position(), planet->Scale(), followee);
}

void NonARFlowHandler::OnButtonChangeView_Clicked() {
    if (IsZoomedIn()) ++cameraTransitionCount;
    ReturnToOverview();
}

// Only the death of the planet being looked at sends the camera back; others leave the view alone.
void NonARFlowHandler::PlanetController_OnPlanetDied(int id) {
    if (id == currentZoomedPlanetId) ReturnToOverview();
}

bool NonARFlowHandler::IsZoomedIn() const {
    return cameraController->CurrentState() == CameraController::State::ZoomedIn;
}

void NonARFlowHandler::ReturnToOverview() {
    // Outside the zoomed-in state there is nothing to return from, and the stored planet and the
    // button's icon stay as they are.
    if (!IsZoomedIn()) return;

    cameraController->ReturnToOverview();
    ForgetZoomedPlanet();
}

void NonARFlowHandler::ForgetZoomedPlanet() {
    // Without this, OnPlanetSelected would take the next tap on the same planet for a repeat and
    // ignore it.
    currentZoomedPlanetId = NoPlanet;
    InGamePanel()->ShowChangeViewButtonOverviewStateIcon();
}
