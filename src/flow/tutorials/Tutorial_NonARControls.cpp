/*
 * Leads the player through the camera controls as a chain of phases, where one event ends each
 * phase and starts the next. The handlers that advance the chain act only in their own phase, so
 * events out of turn change nothing. Enter is the one place where the phase changes, and it brings
 * the Change View button into line at the same time. Events come from three sources, the flow
 * handler, the in-game panel and the human player, and Release lets go of them all.
 */
#include "flow/tutorials/Tutorial_NonARControls.h"

#include "battle/planets/PlanetData.h"
#include "battle/players/PlayerHuman.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "flow/handlers/NonARFlowHandler.h"
#include "flow/tutorials/TutorialSettings.h"
#include "flow/tutorials/TutorialTexts.h"
#include "foundation/data/RuntimeDataManager.h"
#include "framework/adapters/VXAnalytics.h"
#include "framework/base/ZQDebugLog.h"
#include "ui/hints/TutorialUIGesture.h"
#include "ui/panels/UIPanelInGame.h"

namespace {

// Events are logged only while neither the AR nor the non-AR tutorial is stored as completed, so a
// replay logs nothing.
void LogForNewPlayer(void (*logEvent)()) {
    if (!RuntimeDataManager::IsTutorialCompleted()) logEvent();
}

}  // namespace

void Tutorial_NonARControls::Begin() {
    ZQ::Base::ZQDebugLog::Log<Tutorial_NonARControls>("Starting Non AR Controls tutorial.");
    SceneObject* world = GameManager::InstanceTransform();
    dragGesture = MakeHint(Settings().DragGesture(), world);
    // Nothing else empties this list, so after an earlier Begin it would still hold that run's
    // markers.
    selectPlanetParticles.clear();
    for (const int id : {EnemyPlanetId, PlayerPlanetId}) {
        TutorialWorldSpaceObject* marker = MakeHint(Settings().SelectPlanetFX(), world);
        marker->Object()->SetLocalPosition(PlanetWithId(id)->Position());
        selectPlanetParticles.emplace_back(marker);
    }
    MakeOnScreenText(TutorialTexts::NonARDragHint);

    using Self = Tutorial_NonARControls;
    // The cast is unchecked, so this step must run only in a game whose flow handler is the non-AR
    // one.
    nonArGameFlowHandler = static_cast<NonARFlowHandler*>(GameManager::Instance()->GameController()->GameFlowHandler());
    nonArGameFlowHandler->OnCameraRotated.Add(this, &Self::FlowHandler_OnCameraRotated);
    nonArGameFlowHandler->OnCameraTouchReleased.Add(this, &Self::FlowHandler_OnCameraTouchReleased);
    nonArGameFlowHandler->OnCameraMoveComplete.Add(this, &Self::FlowHandler_OnCameraMoveComplete);
    // A panel frees all its buttons when it has slid in, at the start and after the settings menu.
    InGamePanel()->OnPanelShown.Add(this, &Self::UpdateChangeViewButton);
    InGamePanel()->OnButtonChangeViewHold.Add(this, &Self::InGamePanel_OnButtonChangeViewHold);
    InGamePanel()->OnButtonChangeViewClicked.Add(this, &Self::InGamePanel_OnButtonChangeViewClicked);
    Human()->OnPlanetClicked.Add(this, &Self::Human_OnPlanetClicked);

    totalRotation = 0;
    // Drag is not a phase that uses the Change View button, so this also switches the button off.
    Enter(Phase::Drag);
    dragGesture->Show();
    onScreenText->Show();
}

void Tutorial_NonARControls::Release() {
    nonArGameFlowHandler->OnCameraRotated.RemoveAll(this);
    nonArGameFlowHandler->OnCameraTouchReleased.RemoveAll(this);
    nonArGameFlowHandler->OnCameraMoveComplete.RemoveAll(this);
    Human()->OnPlanetClicked.RemoveAll(this);

    UIPanelInGame* panel = InGamePanel();
    panel->OnPanelShown.RemoveAll(this);
    panel->OnButtonChangeViewHold.RemoveAll(this);
    panel->OnButtonChangeViewClicked.RemoveAll(this);
    // The button is handed back in its ordinary state, whatever phase the step was in. The
    // subscriptions are gone by now, so a panel sliding in can't lock it again through
    // UpdateChangeViewButton.
    panel->ToggleChangeViewButtonHoldParticle(false);
    panel->ToggleChangeViewButtonTapParticle(false);
    panel->ToggleChangeViewButtonInteraction(true);
}

// Both fields are set before the update, which reads them. Clearing isHolding also makes
// Human_OnPlanetClicked ignore a second tap while the camera is already zooming in.
void Tutorial_NonARControls::Enter(Phase next) {
    phase = next;
    isHolding = false;
    UpdateChangeViewButton();
}

// Works out the whole button state from phase and isHolding, so it can be called again whenever
// the panel has reset the button. In ZoomingIn, for example, all three calls pass false and the
// button is dead until Tap.
void Tutorial_NonARControls::UpdateChangeViewButton() {
    InGamePanel()->ToggleChangeViewButtonInteraction(phase == Phase::Hold || phase == Phase::Tap);
    InGamePanel()->ToggleChangeViewButtonHoldParticle(phase == Phase::Hold && !isHolding);
    InGamePanel()->ToggleChangeViewButtonTapParticle(phase == Phase::Tap);
}

void Tutorial_NonARControls::TogglePlanetMarkers(bool show) {
    for (TutorialWorldSpaceObject* marker : selectPlanetParticles) show ? marker->Show() : marker->Hide();
}

// Lengths are added up, so turning back doesn't cancel a turn: 10 degrees one way and 10 back make
// 20.
void Tutorial_NonARControls::FlowHandler_OnCameraRotated(Vec3 localEuler) { totalRotation += glm::length(localEuler); }

void Tutorial_NonARControls::FlowHandler_OnCameraTouchReleased() {
    // The amount is tested when the finger lifts, so the hint doesn't change in the middle of a
    // drag. A drag that falls short still counts, because the total carries over to the next one.
    if (phase != Phase::Drag || totalRotation < Settings().MinCameraRotateAmount()) return;

    LogForNewPlayer(VXAnalytics::LogTutorialLevel1CameraOrbitEvent);
    dragGesture->Hide();
    SetOnScreenText(TutorialTexts::HoldToZoomInHint);
    Enter(Phase::Hold);
}

void Tutorial_NonARControls::InGamePanel_OnButtonChangeViewHold(bool holding) {
    if (phase != Phase::Hold) return;

    isHolding = holding;
    // The planets are marked only while the button is down, and the button's own highlight shows
    // only while it is up, so the player sees one thing to do at a time.
    TogglePlanetMarkers(isHolding);
    InGamePanel()->ToggleChangeViewButtonHoldParticle(!isHolding);
    // Logged at each press, not just the first.
    if (isHolding) LogForNewPlayer(VXAnalytics::LogTutorialLevel1ChangeViewHoldButtonEvent);
}

// The flow handler answers the same tap by zooming in.
void Tutorial_NonARControls::Human_OnPlanetClicked() {
    // This stands in for a phase check: isHolding becomes true only in the Hold phase, and Enter
    // clears it on the way out.
    if (!isHolding) return;

    LogForNewPlayer(VXAnalytics::LogTutorialLevel1ChangeViewTapPlanetEvent);
    TogglePlanetMarkers(false);
    Enter(Phase::ZoomingIn);
}

void Tutorial_NonARControls::InGamePanel_OnButtonChangeViewClicked() {
    if (phase != Phase::Tap) return;

    // The hints go at the tap, but the step completes only when the camera has arrived.
    DestroyHints();
    Enter(Phase::ZoomingOut);
}

// The same event ends both zooms, so the phase tells which one it was. Camera moves that finish in
// another phase are ignored.
void Tutorial_NonARControls::FlowHandler_OnCameraMoveComplete() {
    if (phase == Phase::ZoomingIn) {
        SetOnScreenText(TutorialTexts::TapToZoomOutHint);
        Enter(Phase::Tap);
    } else if (phase == Phase::ZoomingOut) {
        ZQ::Base::ZQDebugLog::Log<Tutorial_NonARControls>("Non AR Tutorial Completed");
        LogForNewPlayer(VXAnalytics::LogTutorialLevel1ChangeViewCancelEvent);
        TogglePlanetSelection(true);
        Complete();
    }
}
