#pragma once

#include "flow/input/PinchGesture.h"

// A pinch of any two fingers, also of those that lie on controls. Its owner calls Execute once a frame.
class OnScreenPinchDetector final : public PinchGesture {
public:
    void Execute() {
        const std::span<const Touch> touches = Input::Touches();
        if (touches.size() == 2) BeginOrContinuePinch(touches[0], touches[1]);
        if (touches.size() < 2) TryEndPinch();
    }
};
