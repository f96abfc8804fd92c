#pragma once

#include "engine/core/Event.h"
#include "engine/input/Input.h"

// Measures the gap between two fingers in centimetres, so that a pinch feels the same on every screen. A subclass
// chooses the fingers.
class PinchGesture {
public:
    Event<> OnPinchBegin;
    Event<> OnPinchEnd;
    Event<float> OnPinch;                     // centimetres, positive when the fingers spread
    Event<float, float> OnPinchWithVelocity;  // the same, and this frame's change in pixels, never negative

    static float ScreenPixelsPerCm();
    static float ScreenPixelsToCM(float pixelDistance) { return pixelDistance / ScreenPixelsPerCm(); }

    bool IsPinching() const { return isPinching; }

protected:
    PinchGesture() = default;

    void BeginOrContinuePinch(const Touch& first, const Touch& second);
    void TryEndPinch();

private:
    bool isPinching = false;
    float previousPinchDistance = 0;  // centimetres
};
