#pragma once

#include <vector>

#include "flow/input/PinchGesture.h"

// One step of a one-finger drag, in pixels.
struct DragData {
    Vec2 StartPosition;   // the finger's movement in this step
    Vec2 EndPosition;     // its movement in the step before
    Vec2 ScreenPosition;  // where it is
    Vec2 Direction;       // this step's movement, each component limited to [-1, 1]
};

// Turns the touches that lie on no control into a one-finger drag and a two-finger pinch. Its owner calls Execute once
// a frame.
class OnScreenGestureHandler final : public PinchGesture {
public:
    Event<const DragData&> OnDrag;
    Event<> OnTouchReleased;

    void Execute();

    // Switching either off suspends both gestures; one that is in progress stays so until the handler runs again.
    void ToggleDragDetection(bool enableDragDetection) { dragDetectionEnabled = enableDragDetection; }
    void TogglePinchDetection(bool enablePinching) { pinchDetectionEnabled = enablePinching; }

    bool IsDragging() const { return isDragging; }

private:
    void StepDrag(const Touch& touch);
    void EndDrag();

    bool dragDetectionEnabled = true;
    bool pinchDetectionEnabled = true;
    bool isDragging = false;
    Vec2 previousMovement{0};
    std::vector<Touch> validTouches;  // kept for its memory
};
