#pragma once

#include "engine/input/Input.h"

// Turns what happens in a window into the touches and keys of a phone: the left mouse button is a finger and the
// wheel is a pinch, except over something that scrolls with it, such as the level wheel. The window and the playtest
// tool both feed it. Positions are pixels from the top left corner.
class DesktopControls {
public:
    static constexpr float CentimetresPerNotch = 0.8f;

    // Between the window's coordinates and the screen's, whose y points up. It is its own inverse.
    static Vec2 Flip(Vec2 position);

    void MoveMouse(Vec2 position, Vec2 delta);
    void SetMouseButton(MouseButton button, bool down, Vec2 position);
    void LeaveWithMouse();
    // Positive notches turn away from the player, and spread the fingers.
    void TurnWheel(float notches);

    // Real fingers are numbered from 0.
    void TouchDown(int finger, Vec2 position);
    void TouchMove(int finger, Vec2 position);
    void TouchUp(int finger, Vec2 position);

    void SetKey(Key key, bool down) { Input::QueueKey(key, down); }
    // For a loss of focus, after which no release would arrive.
    void ReleaseAll();

    // Two fingers that press nothing, and only make a pinch. Each call needs a frame of its own to be noticed.
    void BeginPinch();
    void SpreadPinch(float centimetres);
    void EndPinch();

    // Plays out the wheel's pinch. Call it before each frame.
    void Update(float seconds);

private:
    Vec2 PinchFingerPosition(int index) const;

    std::optional<Vec2> mousePosition;  // none while the mouse is outside
    bool isMouseTouching = false;
    bool isPinching = false;
    float pinchGap = 0;          // centimetres between the fingers
    float wheelToSpread = 0;     // centimetres turned and not yet pinched
    float wheelSecondsLeft = 0;  // until the fingers lift
};
