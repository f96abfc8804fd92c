/*
 * Turns the pixel gap between two touches into centimetres and reports how it changes between
 * calls. The first call records the gap and raises OnPinchBegin; later calls compare with it until
 * TryEndPinch.
 */
#include "flow/input/PinchGesture.h"

#include <algorithm>
#include <utility>

#include "engine/core/Screen.h"

namespace {

constexpr float InchesToCentimeters = 2.54f;
constexpr float FallbackDpi = 160;
constexpr float MinPixelDistance = 0.0001f;

}  // namespace

float PinchGesture::ScreenPixelsPerCm() {
    // A screen that reports 0 dpi counts as 160, which gives 160 / 2.54, about 63 pixels per
    // centimetre.
    return (Math::Approximately(Screen::Dpi(), 0) ? FallbackDpi : Screen::Dpi()) / InchesToCentimeters;
}

void PinchGesture::BeginOrContinuePinch(const Touch& first, const Touch& second) {
    const float pixels = glm::distance(first.position, second.position);
    const float distance = ScreenPixelsToCM(std::max(pixels, MinPixelDistance));
    if (!isPinching) {
        isPinching = true;
        previousPinchDistance = distance;
        OnPinchBegin();
    }
    if (first.phase != TouchPhase::Moved && second.phase != TouchPhase::Moved) return;

    // Stores the new gap while reading the old: from 3 to 3.5 cm the change is 0.5.
    const float change = distance - std::exchange(previousPinchDistance, distance);
    if (change == 0) return;

    const float formerPixels =
        glm::distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
    OnPinch(change);
    OnPinchWithVelocity(change, std::abs(pixels - formerPixels));
}

void PinchGesture::TryEndPinch() {
    if (std::exchange(isPinching, false)) OnPinchEnd();
}
