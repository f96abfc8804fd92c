/*
 * Takes the player from scanning the room to a placed world in AR. Execute tests the screen's
 * centre for a surface while detection is on, and each hit moves the indicator and the world
 * container together; a tap ends detection and hands the satellite to the container. From then on
 * pinches and drags from the hologram change the scale and arWorldPosition, which all placement
 * goes through. The two handlers at the end add their mode's panel events and their own start of
 * the hologram stage, and wrap the shared Initialize and Dispose.
 */
#include "flow/handlers/ARFlowHandler.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "flow/GameManager.h"
#include "flow/ar/ARFoundationController.h"
#include "flow/ar/ARHitIndicator.h"
#include "flow/ar/ARScanningHint.h"
#include "flow/ar/ARWorldContainer.h"
#include "flow/hologram/HologramLevelController.h"
#include "flow/loading/SceneLoader.h"
#include "flow/tutorials/TutorialController.h"
#include "foundation/data/RuntimeDataManager.h"
#include "framework/adapters/VXAnalytics.h"
#include "framework/haptics/HapticManager.h"
#include "levels/LevelController.h"
#include "levels/generator/LevelDataCreator.h"
#include "levels/skybox/SkyboxController.h"
#include "platform/Device.h"
#include "ui/panels/UIPanelLevelSelection.h"
#include "ui/panels/UIPanelSatelliteBackButton.h"
#include "ui/panels/UIPanelSettings.h"

namespace {

HologramLevelController* Hologram() { return GameManager::Instance()->HologramLevelController(); }
TutorialController* Tutorials() { return GameManager::Instance()->TutorialController(); }
UIPanelLevelSelection* LevelSelection() { return GameManager::Instance()->GetPanel<UIPanelLevelSelection>(); }
UIPanelSatelliteBackButton* BackButton() { return GameManager::Instance()->GetPanel<UIPanelSatelliteBackButton>(); }

}  // namespace

void ARFlowHandler::Declare(Fields& fields) {
    fields.Add("planeIndicatorTapFeedbackStrength", planeIndicatorTapFeedbackStrength);
    fields.Add("arScanningHint", arScanningHint);
    fields.Add("arFoundationController", arFoundationController);
    fields.Required("minMaxARWorldScale", minMaxARWorldScale);
    fields.Add("worldMaxYHeightFromOrigin", worldMaxYHeightFromOrigin);
    fields.Add("maxScalingVelocity", maxScalingVelocity);
    // The pinch handler clamps to this range, which needs its ends in order; equal ends are
    // allowed and fix the scale.
    fields.Check(
        "minMaxARWorldScale",
        [this] { return 0 < minMaxARWorldScale.x && minMaxARWorldScale.x <= minMaxARWorldScale.y; },
        "must be [min, max], both above 0");
}

void ARFlowHandler::Initialize(ARHitIndicator* arPlaneIndicator) {
    planeIndicator = arPlaneIndicator;
    planeIndicator->Initialize();
    // Without a parent, the indicator can be put at world positions that nothing else moves.
    planeIndicator->Object()->SetParent(nullptr);
    planeIndicator->OnIndicatorTap.Add(this, &ARFlowHandler::OnPlaneIndicatorTapped);

    arFoundationController->Object()->SetActive(true);
    arFoundationController->Initialize();
    arFoundationController->TogglePointClouds(true);
    mainCamera = arFoundationController->ContentCamera()->Object();
    scanningStartTime = Time::UnscaledNow();

    worldContainer = SceneObject::Create("ARWorldContainer");
    arWorldContainer = worldContainer->Add<ARWorldContainer>();

    arScanningHint->Initialize();
    // Surfaces are not looked for until the hint has had its minimum time on screen, even if one
    // is in view from the start.
    arScanningHint->OnMinShowTimeFinished.Add(this, [this] { isDetectingPlanes = true; });
    arScanningHint->EnableScanningHint();

    TogglePinchDetection(false);  // there is no world to size yet
    Hologram()->OnHologramLevelGoingToBeShown.Add(this, &ARFlowHandler::AlignWorldContainerToCamera);
    Hologram()->OnPlayerHologramPlanetPinched.Add(this, &ARFlowHandler::HandlePlayerHologramPlanetPinched);
    Hologram()->OnPlayerHologramPlanetDragged.Add(this, &ARFlowHandler::HandlePlayerHologramPlanetDragged);
    Hologram()->OnHologramLevelPreparingForGameStart.Add(this, [] { TogglePinchDetection(false); });
    // There is no fly-by to wait for here, so gameplay may start as soon as the level has loaded.
    LevelController::Current()->OnLevelLoadComplete.Add(this, [this] { OnGameplayShouldStart(); });

    GameManager::Instance()->SkyboxController()->ToggleSkyboxImmediately(false);
    // Comes last because it may call HandleOnLoadingComplete at once, and that animates the hint
    // initialized above.
    AwaitLoadingComplete();
}

void ARFlowHandler::Execute() {
    // The skybox moves with the camera, so walking about the room never brings the player nearer
    // to its edge.
    GameManager::Instance()->SkyboxController()->Object()->SetPosition(mainCamera->Position());
    if (isDetectingPlanes && Device::Identity() != PlatformIdentity::Editor) SetSatelliteTarget();
}

void ARFlowHandler::Dispose() {
    // The loader's event is in the list because AwaitLoadingComplete subscribes to it when a load
    // is still running.
    for (EventBase* event : std::initializer_list<EventBase*>{
             &Hologram()->OnHologramLevelGoingToBeShown, &Hologram()->OnPlayerHologramPlanetPinched,
             &Hologram()->OnPlayerHologramPlanetDragged, &Hologram()->OnHologramLevelPreparingForGameStart,
             &LevelController::Current()->OnLevelLoadComplete, &SceneLoader::OnLoadingAnimationOutComplete,
             &arScanningHint->OnMinShowTimeFinished, &planeIndicator->OnIndicatorTap}) {
        event->RemoveAll(this);
    }
    planeIndicator->Dispose();
    arScanningHint->Dispose();
    arFoundationController->Deinitialize();
}

// Finding a surface

void ARFlowHandler::HandleOnLoadingComplete() {
    arScanningHint->AnimateIn();
    GameManager::Instance()->GetPanel<UIPanelSettings>()->ToggleSettingsButton(true);
}

void ARFlowHandler::SetSatelliteTarget() {
    const std::optional<Pose> hit = arFoundationController->TryHitTestFromScreenCenter();
    // With no hit the indicator and the container stay at the last surface found.
    if (!hit) return;
    arWorldPosition = hit->position;
    HandleOnSurfaceDetected();
}

void ARFlowHandler::HandleOnSurfaceDetected() {
    planeIndicator->Object()->SetPosition(arWorldPosition);
    // The container follows the indicator during the scan, so at the tap it already stands where
    // the world is to be.
    worldContainer->SetPosition(arWorldPosition);
    arFoundationController->MakeContentAppearAt(planeIndicator->Object(), arWorldPosition);
    // The scanning hint marks whether this is the first surface: once it is gone, further hits
    // only move things.
    if (arScanningHint->IsActive()) HandleFirstSurface();
}

void ARFlowHandler::HandleFirstSurface() {
    arScanningHint->HideScanningHint();
    OnReadyToShowSatelliteInitially();
    planeIndicator->EnableIndicatorCoreFX();
    planeIndicator->StartCountdownForTapHint();
    LogFirstSurface();

    if (TutorialController::IsARControlsTutorialCompleted()) return;
    // Subscribed before the tutorial starts, so that its completion cannot be missed.
    Tutorials()->OnARControlsTutorialCompleted.Add(this,
                                                   &ARFlowHandler::TutorialController_OnARControlsTutorialCompleted);
    Tutorials()->StartARControlsTutorial();
}

void ARFlowHandler::LogFirstSurface() const { VXAnalytics::LogSurfaceFound(scanningStartTime); }

void ARFlowHandler::HandleOnSatelliteInitialFlyIntoSceneComplete() { planeIndicator->FadeInIndicator(); }

// Placing the world

void ARFlowHandler::OnPlaneIndicatorTapped() {
    ZQ::Haptics::HapticManager::Impact(planeIndicatorTapFeedbackStrength);
    arFoundationController->TogglePointClouds(false);
    // Ends the hit tests, which would otherwise go on overwriting arWorldPosition after the world
    // is placed.
    isDetectingPlanes = false;
    indicatorPlaced = true;
    // The tutorial lets the player pinch only when it comes to that.
    TogglePinchDetection(TutorialController::IsARControlsTutorialCompleted());
    dragEnabled = true;

    OnSatelliteParentRequiresChange(worldContainer, true);
    planeIndicator->DisableIndicator();
    arWorldContainer->OnWorldPlacedOnSurface(arWorldPosition, worldMaxYHeightFromOrigin);
    VXAnalytics::TryLogInitialSurfacePlacedEvent(scanningStartTime);
    // Raised last, when the flags, the satellite's parent and the container's position are all
    // settled for whoever listens.
    OnStarterObjectIsPlaced(worldContainer);
}

// Undoes the tap step by step: input off, indicator back, detection on, and the satellite returned
// to the indicator. The scale that the player pinched is dropped for the default one, while
// arWorldPosition holds until the next hit.
void ARFlowHandler::StartPointDetection() {
    TogglePinchDetection(false);
    dragEnabled = false;
    planeIndicator->EnableIndicator();
    planeIndicator->EnableIndicatorCoreFX();
    indicatorPlaced = false;
    isDetectingPlanes = true;
    arFoundationController->RevertToDefaultScale();
    arFoundationController->TogglePointClouds(true);
    OnSatelliteParentRequiresChange(planeIndicator->Object(), true);
}

void ARFlowHandler::TogglePinchDetection(bool enable) { Hologram()->TogglePinchDetection(enable); }

void ARFlowHandler::HandlePlayerHologramPlanetPinched(float pinch, float vel) {
    if (LevelController::Current()->IsLevelLoaded()) return;

    // The scale counts units to a metre, so a positive pinch lowers it and makes the world look
    // larger. The velocity is capped from above only: at a scale of 2, a pinch of 0.1 at velocity
    // 3 uses 1.8 and gives 2 - 0.18 = 1.82, before the clamp.
    const float scale = arFoundationController->ARContentScale() - std::min(maxScalingVelocity, vel) * pinch;
    arFoundationController->MakeContentAppearAt(worldContainer, arWorldPosition,
                                                Math::Clamp(scale, minMaxARWorldScale.x, minMaxARWorldScale.y));
}

void ARFlowHandler::HandlePlayerHologramPlanetDragged(Vec2 screenPos, Vec2) {
    if (!dragEnabled || glm::length(screenPos) < Math::MinLength) return;

    // A screen point has no depth of its own, so the touch is projected as far out as the world
    // now is from the camera.
    const float distance = glm::distance(mainCamera->Position(), arWorldPosition);
    const Vec3 touch = arFoundationController->ContentCamera()->ScreenToWorldPoint({screenPos, distance});
    // The container decides how much of the drag counts. Its answer is stored, so that a later
    // pinch scales the world about the place it was dragged to.
    arWorldPosition = arWorldContainer->UpdatePositionOnDrag(touch);
    planeIndicator->Object()->SetPosition(arWorldPosition);
}

// The world turns to face the player, and the satellite stays where it is.
void ARFlowHandler::AlignWorldContainerToCamera() {
    OnSatelliteParentRequiresChange(nullptr, true);
    // Only the yaw is taken, to keep the world level however the device is tilted: camera angles
    // of (40, 90, 5) give (0, 90, 0).
    worldContainer->SetEulerAngles({0, mainCamera->EulerAngles().y, 0});
    OnSatelliteParentRequiresChange(worldContainer, true);
}

// The hologram stage

void ARFlowHandler::OnHologramFlowStarted() {
    if (TutorialController::IsARControlsTutorialCompleted()) BeginHologramStage();
}

void ARFlowHandler::TutorialController_OnARControlsTutorialCompleted() {
    // Removed first, so that the stage is begun once for this subscription.
    Tutorials()->OnARControlsTutorialCompleted.RemoveAll(this);
    BeginHologramStage();
}

void ARGameFlowHandler::Initialize(ARHitIndicator* arPlaneIndicator) {
    LevelSelection()->OnButtonBackClicked.Add(this, &ARGameFlowHandler::StartPointDetection);
    // A panel that is still busy when shown leaves pinching off; the end of the unlocking sequence
    // then turns it on.
    LevelSelection()->OnPanelShown.Add(this, [] {
        if (!LevelSelection()->IsVisuallyBusy()) TogglePinchDetection(true);
    });
    LevelSelection()->OnUnlockingSequenceFinished.Add(this, [] { TogglePinchDetection(true); });
    ARFlowHandler::Initialize(arPlaneIndicator);
}

void ARGameFlowHandler::Dispose() {
    LevelSelection()->OnButtonBackClicked.RemoveAll(this);
    LevelSelection()->OnPanelShown.RemoveAll(this);
    LevelSelection()->OnUnlockingSequenceFinished.RemoveAll(this);
    ARFlowHandler::Dispose();
}

// The tutorial's event is logged besides the general one, and only until the AR tutorial has been
// completed.
void ARGameFlowHandler::LogFirstSurface() const {
    ARFlowHandler::LogFirstSurface();
    if (!RuntimeDataManager::IsARTutorialCompleted()) VXAnalytics::LogTutorialScanSurfaceEvent();
}

void ARQuickBattleFlowHandler::Initialize(ARHitIndicator* arPlaneIndicator) {
    BackButton()->OnButtonBackClicked.Add(this, &ARQuickBattleFlowHandler::StartPointDetection);
    // The level is generated before any scanning, so it is ready when BeginHologramStage shows it.
    VX::Level::Data::Creator::LevelDataCreator::CreateLevelData();
    ARFlowHandler::Initialize(arPlaneIndicator);
}

void ARQuickBattleFlowHandler::Dispose() {
    BackButton()->OnButtonBackClicked.RemoveAll(this);
    ARFlowHandler::Dispose();
}

void ARQuickBattleFlowHandler::BeginHologramStage() {
    Hologram()->ShowHologramLevelGenerated();
    OnPrepareForHologramFlowCompleted();
    // After the event, since the game manager answers it by switching the planets' input off.
    TogglePinchDetection(true);
    Hologram()->TogglePlanetInputDetection(true);
}
