/*
 * Takes a panel through its states by counting what its effects report. ShowPanel and HidePanel
 * set the new state and clear the count, and then the effects are played. Once as many reports are
 * in as there are auto-playing effects, CompleteTransition picks the ending that fits the current
 * state. Initialize has to come first, as it gathers the buttons and effects that all of this
 * works on.
 */
#include "ui/framework/UIPanel.h"

#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "ui/buttons/UIPanelButton.h"
#include "ui/cutscenes/CutsceneController.h"
#include "ui/effects/UIEffect.h"
#include "ui/framework/UIPanelSoundPlayer.h"

void UIPanel::Declare(Fields& fields) {
    fields.Add("panelVisualsObjects", panelVisualsObjects);
    fields.Add("isFullScreen", isFullScreen);
}

void UIPanel::Initialize(UIPanelSoundPlayer* soundPlayer) {
    panelSoundPlayer = soundPlayer;
    // Inactive children are included, because parts of the visuals may be switched off at this
    // point.
    buttonsInPanel = panelVisualsObjects->GetAllInChildren<UIPanelButton>(Inactive::Include);
    for (UIPanelButton* button : buttonsInPanel) button->Initialize(soundPlayer);

    panelEffects = panelVisualsObjects->GetAllInChildren<UIPanelEffect>(Inactive::Include);
    for (UIPanelEffect* effect : panelEffects) {
        effect->Initialize();  // its reset may report, so subscribe afterwards
        effect->OnActivatedEffectComplete.Add(this, &UIPanel::OnEffectFinished);
        effect->OnDeactivatedEffectComplete.Add(this, &UIPanel::OnEffectFinished);
        if (effect->AutoPlayOnTransition()) ++totalPanelObjectsWithAutoPlayEffects;
    }
    // Takes the state out of None. The visuals go inactive when the effects have reported, or at
    // once if there are none to wait for.
    HidePanel(true);
}

void UIPanel::Dispose() {
    for (UIPanelButton* button : buttonsInPanel) {
        if (button) button->Dispose();
    }
    for (UIPanelEffect* effect : panelEffects) {
        effect->Dispose();
        effect->OnActivatedEffectComplete.RemoveAll(this);
        effect->OnDeactivatedEffectComplete.RemoveAll(this);
    }
}

void UIPanel::ShowPanel(bool showInstantly) {
    wasInteractedWith = false;
    panelVisualsObjects->SetActive(true);
    // Has to come before the effects are played, since an instant effect reports during that call
    // and its report must count for this transition.
    BeginTransition(PanelState::TransitioningToShowing, showInstantly);
    OnShowPanelStartedAction();
}

void UIPanel::HidePanel(bool hideInstantly) {
    // Buttons go dead as soon as the hide starts, not when it ends. OnShowPanelComplete turns them
    // on again.
    TogglePanelButtonInput(false);
    BeginTransition(PanelState::TransitioningToHidden, hideInstantly);
    OnHidePanelStartedAction();
}

bool UIPanel::IsShowing() const {
    return currentPanelState == PanelState::TransitioningToShowing || currentPanelState == PanelState::Showing;
}

bool UIPanel::WasBackReleased() {
    return Input::WasKeyReleased(Key::Escape) && !VX::Cutscene::CutsceneController::IsCutsceneRunning();
}

void UIPanel::OnShowPanelStartedAction() {
    OnPanelShowStarted();
    PlayEffectsForTransitioning(willTransitionInstantly);
}

// The state and the buttons are set first, so that the hook and the handlers of OnPanelShown find
// the panel ready and may hide it again.
void UIPanel::OnShowPanelComplete() {
    currentPanelState = PanelState::Showing;
    TogglePanelButtonInput(true);
    OnShowPanelCompleteAction();
    OnPanelShown();
}

void UIPanel::OnHidePanelStartedAction() { PlayEffectsForTransitioning(willTransitionInstantly); }

void UIPanel::OnHidePanelComplete() {
    currentPanelState = PanelState::Hidden;
    panelVisualsObjects->SetActive(false);
    OnHidePanelCompleteAction();
    OnPanelHidden();
    wasInteractedWith = false;
}

void UIPanel::OnEffectFinished() {
    // With two auto-playing effects, the first report makes the count 1 and the second makes it 2,
    // which ends the transition. A third would make it 3 and do nothing, because the test is for
    // equality.
    if (++currentPanelObjectsFinishedPlayingEffects == totalPanelObjectsWithAutoPlayEffects) CompleteTransition();
}

void UIPanel::TogglePanelButtonInput(bool toggle) {
    for (UIPanelButton* button : buttonsInPanel) {
        if (button) button->ToggleButtonInteractable(toggle);
    }
}

void UIPanel::BeginTransition(PanelState state, bool instantly) {
    // Reports counted so far belong to the transition that this one replaces.
    currentPanelObjectsFinishedPlayingEffects = 0;
    currentPanelState = state;
    willTransitionInstantly = instantly;
}

void UIPanel::PlayEffectsForTransitioning(bool playInstantly) {
    for (UIPanelEffect* effect : panelEffects) {
        if (currentPanelState == PanelState::TransitioningToShowing) {
            effect->PlayActivatedEffect(playInstantly);
        } else {
            effect->PlayDeactivatedEffect(playInstantly);
        }
    }
    // With no report to wait for, the transition ends here, still inside the call that started it.
    if (totalPanelObjectsWithAutoPlayEffects == 0) CompleteTransition();
}

// Does nothing in the states None and Hidden, so a hide that is already complete is not completed
// twice.
void UIPanel::CompleteTransition() {
    if (currentPanelState == PanelState::TransitioningToHidden) {
        OnHidePanelComplete();
    } else if (IsShowing()) {
        OnShowPanelComplete();
    }
}
