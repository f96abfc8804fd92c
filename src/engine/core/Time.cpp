/*
 * Turns each frame's real length into capped, scaled and smoothed times that hold until the next
 * BeginFrame.
 */
#include "engine/core/Time.h"

#include "engine/core/Math.h"

void Time::Reset() { clock = {.scale = 1}; }

void Time::BeginFrame(float realSeconds) {
    constexpr float Smoothing = 0.2f;  // the newest frame's share of the smoothed frame time

    // Latched here, so that a SetScale during the frame changes neither the delta nor
    // SmoothDeltaTime before the next one.
    clock.frameScale = clock.scale;
    clock.unscaledDelta = Math::Clamp(realSeconds, 0.0f, MaxDeltaTime);
    clock.delta = clock.unscaledDelta * clock.frameScale;
    clock.smoothUnscaledDelta =
        Math::Lerp(clock.smoothUnscaledDelta, clock.unscaledDelta, clock.frame == 0 ? 1 : Smoothing);

    clock.now += clock.delta;
    clock.unscaledNow += clock.unscaledDelta;
    clock.real += std::max(realSeconds, 0.0f);
    ++clock.frame;
}
