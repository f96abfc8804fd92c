/*
 * Teaches placing, dragging and scaling the world as three steps that share one pattern.
 * Initialize makes the hints, BeginTutorial shows them and subscribes to game events, and a
 * handler unsubscribes, destroys the hints and reports completion once the goal is met. The steps
 * rely on their order, since dragging switches off a planet effect that scaling switches on again
 * at its end.
 */
#include "flow/tutorials/ARControlsTutorials.h"

#include <cmath>

#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "flow/handlers/IGameFlowHandler.h"
#include "flow/hologram/HologramLevelController.h"
#include "flow/tutorials/TutorialSettings.h"
#include "flow/tutorials/TutorialTexts.h"
#include "foundation/data/RuntimeDataManager.h"
#include "framework/adapters/VXAnalytics.h"
#include "framework/base/ZQDebugLog.h"

namespace {

HologramLevelController* Hologram() { return GameManager::Instance()->HologramLevelController(); }
IGameFlowHandler* FlowHandler() { return GameManager::Instance()->GameController()->GameFlowHandler(); }
float WorldHeight() { return GameManager::InstanceTransform()->Position().y; }

// Hints are created without a parent, before the world is placed, and are hung on the planet when
// their step begins. Their authored local pose then counts relative to the planet.
void AttachToMainPlanet(TutorialObject* hint) {
    hint->Object()->SetParent(Hologram()->MainPlanetTransform(), Keep::LocalPose);
}

}  // namespace

// Placing

void Tutorial_Placing::Initialize() { MakeOnScreenText(TutorialTexts::ARTapHint); }

void Tutorial_Placing::BeginTutorial() {
    ZQ::Base::ZQDebugLog::Log<Tutorial_Placing>("Begin Placing Tutorial");
    onScreenText->Show();
    FlowHandler()->OnStarterObjectIsPlaced.Add(this, &Tutorial_Placing::GameFlowHandler_OnStarterObjectIsPlaced);
}

void Tutorial_Placing::GameFlowHandler_OnStarterObjectIsPlaced() {
    FlowHandler()->OnStarterObjectIsPlaced.RemoveAll(this);
    DestroyHints();
    // The steps come back in later runs of the game, so the event is logged only until the AR
    // tutorial has been stored as completed.
    if (!RuntimeDataManager::IsARTutorialCompleted()) VXAnalytics::LogTutorialTapWorldPlacementEvent();
    // Raised last, because the controller begins the next step from this event. By then this
    // step's hints and subscriptions are gone.
    OnTutorialComplete(this);
}

// Dragging

void Tutorial_Dragging::Initialize() {
    draggingFX = MakeHint(Settings().DragFX());
    MakeOnScreenText(TutorialTexts::ARDragHint);
}

void Tutorial_Dragging::BeginTutorial() {
    ZQ::Base::ZQDebugLog::Log<Tutorial_Dragging>("Starting Dragging tutorial");
    AttachToMainPlanet(draggingFX);
    Hologram()->ToggleMainHologramPlanetGlitchFX(false);
    Hologram()->OnPlayerHologramPlanetDragged.Add(this, &Tutorial_Dragging::Hologram_OnPlanetDragged);
    Hologram()->OnPlayHologramPlanetTouchFinished.Add(this, &Tutorial_Dragging::Hologram_OnPlanetTouchFinished);
    draggingFX->Show();
    onScreenText->Show();
    // Taken when the step begins, so that the height at which the world was placed does not count
    // as dragging.
    lastWorldYPos = WorldHeight();
}

void Tutorial_Dragging::Hologram_OnPlanetDragged() { totalDragDistance += std::abs(lastWorldYPos - WorldHeight()); }

void Tutorial_Dragging::Hologram_OnPlanetTouchFinished() {
    // The total survives a drag that falls short, so several short drags can reach the target
    // together. The check waits for the touch to end, so the step does not finish under a moving
    // finger.
    if (totalDragDistance < Settings().TargetDragDistance()) return;

    Hologram()->OnPlayerHologramPlanetDragged.RemoveAll(this);
    Hologram()->OnPlayHologramPlanetTouchFinished.RemoveAll(this);
    DestroyHints();
    if (!RuntimeDataManager::IsARTutorialCompleted()) VXAnalytics::LogTutorialAdjustGamePositionEvent();
    OnTutorialComplete(this);
}

// Scaling

void Tutorial_Scaling::Initialize() {
    scaleUpFX = MakeHint(Settings().ScaleUpFX());
    // Both hints are made now, but this one stays hidden until the outward half is done.
    scaleDownFX = MakeHint(Settings().ScaleDownFX());
    MakeOnScreenText(TutorialTexts::ScaleUpHint);
}

void Tutorial_Scaling::BeginTutorial() {
    ZQ::Base::ZQDebugLog::Log<Tutorial_Scaling>("Started Scaling tutorial. (Do a real pinch).");
    AttachToMainPlanet(scaleUpFX);
    AttachToMainPlanet(scaleDownFX);
    scaleUpFX->Show();
    onScreenText->Show();
    Hologram()->OnPlayerHologramPlanetPinched.Add(this, &Tutorial_Scaling::Hologram_OnPlanetPinched);
    // The controller switched pinch detection off before the first step. It comes on after the
    // subscription, so no pinch goes unheard.
    Hologram()->TogglePinchDetection(true);
}

void Tutorial_Scaling::Hologram_OnPlanetPinched(float scaleAmount, float) {
    // Flips the sign for the second half, so that progress is positive in the wanted direction.
    // With a target of 5, outward pinches of 3, -1 and 2 count as 3, nothing and 2, which
    // completes the first half.
    const float progress = scaleUpTutorialComplete ? -scaleAmount : scaleAmount;
    if (progress <= 0) return;

    totalScaleAmount += progress;
    if (totalScaleAmount < Settings().TargetScaleAmount()) return;

    scaleUpTutorialComplete ? CompleteScaleDown() : CompleteScaleUp();
}

void Tutorial_Scaling::CompleteScaleUp() {
    // Starts the inward half from nothing; any surplus from the outward half is dropped.
    totalScaleAmount = 0;
    scaleUpTutorialComplete = true;
    scaleUpFX->Object()->Destroy();
    scaleDownFX->Show();
    SetOnScreenText(TutorialTexts::ScaleDownHint);
}

void Tutorial_Scaling::CompleteScaleDown() {
    Hologram()->ToggleMainHologramPlanetGlitchFX(true);
    Hologram()->OnPlayerHologramPlanetPinched.RemoveAll(this);
    DestroyHints();
    VXAnalytics::LogTutorialScaleGameEvent();
    OnTutorialComplete(this);
}
