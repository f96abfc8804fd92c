#include "platform/desktop/DesktopControls.h"

#include "engine/core/Screen.h"
#include "engine/ui/PointerRouter.h"

namespace {

constexpr int MouseFinger = 0;
constexpr int FirstRealFinger = 1;

constexpr float CentimetresPerInch = 2.54f;
// So wide that the fingers never meet, however far the wheel is turned.
constexpr float FirstPinchGap = 200;  // centimetres
constexpr float SmallestPinchGap = 1;
// Gestures pass over fingers that lie on a control, so the pinch is made just below the screen.
constexpr float PinchHeight = -16;  // pixels

constexpr float WheelSeconds = 0.3f;   // from a notch until the fingers lift
constexpr float WheelSpreadRate = 18;  // of what is left, per second

}  // namespace

Vec2 DesktopControls::Flip(Vec2 position) { return {position.x, Screen::Size().y - position.y}; }

void DesktopControls::MoveMouse(Vec2 position, Vec2 delta) {
    mousePosition = position;
    Input::QueueMouseMove(Flip(position), {delta.x, -delta.y});
    if (isMouseTouching) Input::QueueTouchMove(MouseFinger, Flip(position));
}

void DesktopControls::SetMouseButton(MouseButton button, bool down, Vec2 position) {
    Input::QueueMouseButton(button, down);
    if (button != MouseButton::Left || down == isMouseTouching) return;

    isMouseTouching = down;
    if (down) {
        EndPinch();
        Input::QueueTouchDown(MouseFinger, Flip(position));
    } else {
        Input::QueueTouchUp(MouseFinger, Flip(position));
    }
}

void DesktopControls::LeaveWithMouse() {
    mousePosition.reset();
    Input::QueueMouseLeave();
}

void DesktopControls::TurnWheel(float notches) {
    if (isMouseTouching) return;  // three fingers are no gesture
    if (mousePosition && PointerRouter::TakesScrollAt(Flip(*mousePosition))) return Input::QueueMouseScroll(notches);
    wheelToSpread += notches * CentimetresPerNotch;
    wheelSecondsLeft = WheelSeconds;
}

void DesktopControls::TouchDown(int finger, Vec2 position) {
    Input::QueueTouchDown(FirstRealFinger + finger, Flip(position));
}

void DesktopControls::TouchMove(int finger, Vec2 position) {
    Input::QueueTouchMove(FirstRealFinger + finger, Flip(position));
}

void DesktopControls::TouchUp(int finger, Vec2 position) {
    Input::QueueTouchUp(FirstRealFinger + finger, Flip(position));
}

void DesktopControls::ReleaseAll() {
    *this = {};
    Input::QueueCancelAll();
}

Vec2 DesktopControls::PinchFingerPosition(int index) const {
    const float halfGap = pinchGap / 2 * Screen::Dpi() / CentimetresPerInch;
    return {Screen::Size().x / 2 + (index == 0 ? -halfGap : halfGap), PinchHeight};
}

void DesktopControls::BeginPinch() {
    if (isPinching) return;
    isPinching = true;
    pinchGap = FirstPinchGap;
    for (int index : {0, 1}) Input::QueueTouchDown(Input::FirstGestureFinger + index, PinchFingerPosition(index));
}

void DesktopControls::SpreadPinch(float centimetres) {
    if (!isPinching) return;
    pinchGap = std::max(pinchGap + centimetres, SmallestPinchGap);
    for (int index : {0, 1}) Input::QueueTouchMove(Input::FirstGestureFinger + index, PinchFingerPosition(index));
}

void DesktopControls::EndPinch() {
    wheelToSpread = 0;
    wheelSecondsLeft = 0;
    if (!isPinching) return;
    isPinching = false;
    for (int index : {0, 1}) Input::QueueTouchUp(Input::FirstGestureFinger + index, PinchFingerPosition(index));
}

void DesktopControls::Update(float seconds) {
    if (wheelSecondsLeft <= 0) return;
    // A pinch is measured from the frame in which it begins, so the fingers must not move in that one.
    if (!isPinching) return BeginPinch();
    if (wheelToSpread == 0) return EndPinch();

    const bool isLastStep = seconds >= wheelSecondsLeft;
    const float spread = isLastStep ? wheelToSpread : wheelToSpread * (1 - std::exp(-WheelSpreadRate * seconds));
    SpreadPinch(spread);
    wheelToSpread -= spread;
    if (!isLastStep) wheelSecondsLeft -= seconds;
}
