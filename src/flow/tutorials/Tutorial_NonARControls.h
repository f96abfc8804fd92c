#pragma once

#include "flow/tutorials/LevelTutorial.h"

class NonARFlowHandler;
class TutorialUIGestureDrag;

// Teaches the orbit camera: drag to turn it, hold Change View and tap a planet to zoom in, tap Change View to zoom out.
// The button works only while it is asked for, and no order can be given until the end.
class Tutorial_NonARControls final : public LevelTutorial {
private:
    enum class Phase { Drag, Hold, ZoomingIn, Tap, ZoomingOut };

    void Begin() override;
    void Release() override;

    void Enter(Phase next);
    void UpdateChangeViewButton();
    void TogglePlanetMarkers(bool show);

    void FlowHandler_OnCameraRotated(Vec3 localEuler);
    void FlowHandler_OnCameraTouchReleased();
    void FlowHandler_OnCameraMoveComplete();
    void InGamePanel_OnButtonChangeViewHold(bool holding);
    void InGamePanel_OnButtonChangeViewClicked();
    void Human_OnPlanetClicked();

    Ref<NonARFlowHandler> nonArGameFlowHandler;
    Ref<TutorialUIGestureDrag> dragGesture;
    std::vector<Ref<TutorialWorldSpaceObject>> selectPlanetParticles;
    Phase phase = Phase::Drag;
    float totalRotation = 0;  // degrees, over all drags
    bool isHolding = false;   // Change View, in the hold phase
};
