/*
 * Gathers the touches that lie off the UI, and their number picks the gesture: two pinch, one
 * drags, none ends both. With three or more no branch runs, so a pinch or drag stays as it was.
 */
#include "flow/input/OnScreenGestureHandler.h"

#include "engine/ui/PointerRouter.h"

void OnScreenGestureHandler::Execute() {
    if (!dragDetectionEnabled || !pinchDetectionEnabled) return;

    validTouches.clear();
    for (const Touch& touch : Input::Touches()) {
        if (!PointerRouter::IsOverUI(touch.position)) validTouches.push_back(touch);
    }

    if (validTouches.size() == 2) {
        BeginOrContinuePinch(validTouches[0], validTouches[1]);
    } else if (validTouches.size() == 1) {
        TryEndPinch();
        StepDrag(validTouches[0]);
    } else if (validTouches.empty()) {
        TryEndPinch();
        // Closes a drag whose touch was cancelled. After Ended the flag is already false, so
        // OnTouchReleased is not raised twice.
        if (isDragging) EndDrag();
    }
}

void OnScreenGestureHandler::StepDrag(const Touch& touch) {
    const Vec2 movement = touch.deltaPosition;
    switch (touch.phase) {
        case TouchPhase::Began:
            isDragging = true;
            previousMovement = movement;
            break;
        case TouchPhase::Moved:
            // A movement of (12, -0.5) gives the direction (1, -0.5).
            OnDrag({movement, previousMovement, touch.position, glm::clamp(movement, -1.0f, 1.0f)});
            previousMovement = movement;
            break;
        case TouchPhase::Ended: EndDrag(); break;
        case TouchPhase::Stationary:
        case TouchPhase::Canceled: break;
    }
}

void OnScreenGestureHandler::EndDrag() {
    isDragging = false;
    OnTouchReleased();
}
