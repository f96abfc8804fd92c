#pragma once

#include "flow/tutorials/ITutorial.h"

// The three steps that teach how to set the world up on a real surface. Each runs once.

// Waits for the tap that places the world.
class Tutorial_Placing final : public ITutorial {
public:
    void Initialize() override;
    void BeginTutorial() override;

private:
    void GameFlowHandler_OnStarterObjectIsPlaced();
};

// Waits for the finger to lift after the world has been dragged up or down far enough.
class Tutorial_Dragging final : public ITutorial {
public:
    void Initialize() override;
    void BeginTutorial() override;

private:
    void Hologram_OnPlanetDragged();
    void Hologram_OnPlanetTouchFinished();

    Ref<TutorialWorldSpaceObject> draggingFX;
    float lastWorldYPos = 0;      // the world's height when the step began
    float totalDragDistance = 0;  // each drag event adds the whole way from that height
};

// Waits for a pinch outwards, and then for one inwards. Pinches the other way do not count.
class Tutorial_Scaling final : public ITutorial {
public:
    void Initialize() override;
    void BeginTutorial() override;

private:
    void Hologram_OnPlanetPinched(float scaleAmount, float velocity);
    void CompleteScaleUp();
    void CompleteScaleDown();

    Ref<TutorialWorldSpaceObject> scaleUpFX;
    Ref<TutorialWorldSpaceObject> scaleDownFX;
    float totalScaleAmount = 0;  // centimetres, in the direction that is asked for
    bool scaleUpTutorialComplete = false;
};
