#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class UIPanelButton;
class UIPanelEffect;
class UIPanelSoundPlayer;

// One screen of the interface. It shows and hides its visuals, and a transition ends when the effects found under them
// have reported. Either transition may be started in any state.
//
//     panelVisualsObjects   holds the buttons and effects; inactive while the panel is hidden
//     isFullScreen          true: offers wait until it is gone
class UIPanel : public Component {
public:
    enum class PanelState { None, Hidden, TransitioningToHidden, TransitioningToShowing, Showing };

    Event<> OnPanelShowStarted, OnPanelShown, OnPanelHidden;

    void Declare(Fields& fields) override;

    // Ends in the virtual HidePanel(true), so a subclass first prepares what its hide needs.
    virtual void Initialize(UIPanelSoundPlayer* soundPlayer);
    // Called every frame, in every state.
    virtual void Execute() {}
    virtual void Dispose();

    virtual void ShowPanel(bool showInstantly);
    virtual void HidePanel(bool hideInstantly);

    PanelState State() const { return currentPanelState; }
    bool IsShowing() const;  // or on its way there
    bool IsFullScreen() const { return isFullScreen; }
    // Whether the player pressed one of its buttons. Handlers of OnPanelHidden can still read it.
    bool WasInteractedWith() const { return wasInteractedWith; }

protected:
    // The device's back button, which every panel sees in the same frame, but not under a cut-scene.
    static bool WasBackReleased();

    virtual void OnShowPanelStartedAction();
    void OnShowPanelComplete();
    virtual void OnShowPanelCompleteAction() {}
    virtual void OnHidePanelStartedAction();
    virtual void OnHidePanelComplete();
    virtual void OnHidePanelCompleteAction() {}
    virtual void OnEffectFinished();

    void TogglePanelButtonInput(bool toggle);
    void SetWasInteractedWith(bool value) { wasInteractedWith = value; }

    Ref<SceneObject> panelVisualsObjects;
    std::vector<Ref<UIPanelButton>> buttonsInPanel;
    Ref<UIPanelSoundPlayer> panelSoundPlayer;
    PanelState currentPanelState = PanelState::None;
    bool willTransitionInstantly = false;

private:
    void BeginTransition(PanelState state, bool instantly);
    void PlayEffectsForTransitioning(bool playInstantly);
    void CompleteTransition();

    std::vector<Ref<UIPanelEffect>> panelEffects;
    int totalPanelObjectsWithAutoPlayEffects = 0;
    int currentPanelObjectsFinishedPlayingEffects = 0;
    bool isFullScreen = false;
    bool wasInteractedWith = false;
};
ENUM_NAMES(UIPanel::PanelState, None, Hidden, TransitioningToHidden, TransitioningToShowing, Showing)
