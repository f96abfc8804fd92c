#pragma once

#include <optional>
#include <span>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

enum class Key { None, Escape, Space, Enter, Tab, W, A, S, D, Up, Down, Left, Right, F11, F12 };
ENUM_NAMES(Key, None, Escape, Space, Enter, Tab, W, A, S, D, Up, Down, Left, Right, F11, F12)

enum class MouseButton { Left, Right, Middle };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in one frame. Pixels, with the origin at the bottom left of the screen.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;  // since the previous frame
};

// Who asks for a key. While a modal canvas shows, the game sees no keys, touches or mouse buttons; the system does.
enum class InputListener { Game, System };

// The fingers, keys and mouse of the current frame. The shell queues raw events at any time and BeginFrame applies
// them in order. A finger, key or button goes down or up at most once a frame, and later events wait, so even the
// quickest tap is seen to begin and to end. Nothing here depends on the time scale.
class Input {
public:
    // Fingers from this id up are made up by the shell for a gesture, such as the wheel's pinch. They press nothing.
    static constexpr int FirstGestureFinger = 1000;

    // In the order the fingers went down. A finger is still listed in the frame in which it ends.
    static std::span<const Touch> Touches(InputListener listener = InputListener::Game);

    static bool IsKeyHeld(Key key, InputListener listener = InputListener::Game);
    static bool WasKeyPressed(Key key, InputListener listener = InputListener::Game);
    static bool WasKeyReleased(Key key, InputListener listener = InputListener::Game);

    // Empty while there is no mouse over the window.
    static std::optional<Vec2> MousePosition();
    static Vec2 MouseDelta();  // pixels since the previous frame, +y up
    // Notches that the mouse wheel turned in this frame, positive away from the player. The shell queues them only
    // where a pointer handler takes them; elsewhere the wheel pinches.
    static float MouseScroll();
    static bool IsMouseButtonHeld(MouseButton button);

    static void QueueTouchDown(int fingerId, Vec2 position);
    static void QueueTouchMove(int fingerId, Vec2 position);
    static void QueueTouchUp(int fingerId, Vec2 position);
    static void QueueKey(Key key, bool down);
    // The mouse only hovers and looks around. To press things, the shell queues its left button as a touch.
    static void QueueMouseMove(Vec2 position, Vec2 delta);
    static void QueueMouseButton(MouseButton button, bool down);
    static void QueueMouseLeave();
    static void QueueMouseScroll(float notches);
    // For a loss of focus: cancels every touch and lets go of every key and button, without reporting key releases.
    static void QueueCancelAll();
    static bool HasQueuedEvents();

    // Called by the engine. With `captured` the system takes all input: the game's touches are cancelled, and what
    // goes down meanwhile stays hidden from the game until it has come up again.
    static void BeginFrame(bool captured);
};
