/*
 * Turns raw events, queued at any time, into a steady picture of one frame. BeginFrame first ages
 * what the previous frame left, then applies the queue in order until an event has to wait, and
 * last works out what the game may see. The queries read this shared state: the system sees all
 * touches and switches, while the game has a touch list of its own and misses the switches that
 * are hidden from it.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/PerRun.h"

namespace {

struct RawEvent {
    enum class Type { TouchDown, TouchMove, TouchUp, Key, MouseButton, MouseMove, MouseLeave, MouseScroll, CancelAll };

    Type type;
    int id = 0;  // of the finger, key or mouse button
    bool down = false;
    Vec2 position;
    Vec2 delta;
};

// A key or a mouse button.
struct Switch {
    bool held = false;
    bool changed = false;  // in this frame
    bool hiddenFromGame = false;

    bool ShowsTo(InputListener listener) const { return listener == InputListener::System || !hiddenFromGame; }
};

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

// Drops the touches whose end was shown in the last frame; the others stand still until an event
// moves them.
void CarryOver(std::vector<Touch>& touches) {
    std::erase_if(touches, IsOver);
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
}

Touch* Find(std::vector<Touch>& touches, int fingerId) {
    auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

struct InputState {
    std::vector<RawEvent> queue;
    std::vector<Touch> touches;
    // Copies of the touches that began while nothing was captured. An entry that is not over has a
    // counterpart in `touches` with the same finger id.
    std::vector<Touch> gameTouches;
    // Indexed by the enum's value, so F12 has to stay the last key, and Middle the last mouse
    // button.
    std::array<Switch, size_t(Key::F12) + 1> keys;
    std::array<Switch, size_t(MouseButton::Middle) + 1> mouseButtons;
    std::optional<Vec2> mousePosition;
    Vec2 mouseDelta;
    float mouseScroll = 0;

    // Each Apply returns false when the event has to wait for the next frame.
    bool Apply(const RawEvent& event) {
        switch (event.type) {
            case RawEvent::Type::Key: return ApplySwitch(keys[event.id], event.down);
            case RawEvent::Type::MouseButton: return ApplySwitch(mouseButtons[event.id], event.down);
            case RawEvent::Type::MouseMove:
                mousePosition = event.position;
                mouseDelta += event.delta;
                return true;
            case RawEvent::Type::MouseLeave: mousePosition.reset(); return true;
            case RawEvent::Type::MouseScroll: mouseScroll += event.delta.y; return true;
            case RawEvent::Type::CancelAll: return ApplyCancelAll();
            default: return ApplyTouch(event);
        }
    }

    static bool ApplySwitch(Switch& target, bool down) {
        // A repeated press or release changes nothing, so it is used up without holding back the
        // queue.
        if (target.held == down) return true;
        // A second change within the frame waits. Of a quick down and up, this frame shows the
        // press and the next one the release.
        if (target.changed) return false;
        target.held = down;
        target.changed = true;
        return true;
    }

    bool ApplyTouch(const RawEvent& event) {
        Touch* touch = Find(touches, event.id);
        if (event.type == RawEvent::Type::TouchDown) {
            if (!touch) touches.push_back({event.id, TouchPhase::Began, event.position, {}});
            // `touch` is still null after the push, so a new finger counts as applied. A second
            // down of a live finger is dropped, but one that reuses the id of a finger that ended
            // in this frame waits until CarryOver has removed the old entry.
            return !touch || !IsOver(*touch);
        }
        // Uses up what still arrives for a finger that is unknown or over, such as its moves and
        // its release after CancelAll.
        if (!touch || IsOver(*touch)) return true;
        // Began has to last a whole frame, so even a move waits.
        if (touch->phase == TouchPhase::Began) return false;

        if (event.position != touch->position) touch->phase = TouchPhase::Moved;
        // Comes after the test for movement, so that Ended wins over Moved. A finger at (10, 10)
        // that moves to (14, 10) and goes up at (15, 10) in one frame ends with a delta of (5, 0).
        if (event.type == RawEvent::Type::TouchUp) touch->phase = TouchPhase::Ended;
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        return true;
    }

    bool ApplyCancelAll() {
        // A touch that began in this frame has to be seen as such before it can be cancelled, so
        // the whole event waits.
        if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) return false;
        for (Touch& touch : touches)
            if (!IsOver(touch)) touch.phase = TouchPhase::Canceled;
        keys.fill({});
        mouseButtons.fill({});
        mousePosition.reset();
        return true;
    }

    void ShowTouchesToGame(bool captured) {
        std::erase_if(gameTouches, IsOver);
        for (Touch& touch : gameTouches) {
            // The counterpart exists because a touch stays listed in the frame in which it ends,
            // and the game's copy of an ended one was erased above.
            touch = *Find(touches, touch.fingerId);
            if (captured) touch.phase = TouchPhase::Canceled;
        }
        // Only the frame of its beginning lets a touch in. A finger that went down during a
        // capture therefore stays unknown to the game until it is lifted, even when the capture
        // ends sooner.
        for (const Touch& touch : touches)
            if (!captured && touch.phase == TouchPhase::Began) gameTouches.push_back(touch);
    }
};

PerRun<InputState> state;

void CarryOver(std::span<Switch> switches) {
    for (Switch& each : switches) {
        each.changed = false;
        // Cleared only in the frame after the release, so the game does not see the release of a
        // hidden key either.
        if (!each.held) each.hiddenFromGame = false;
    }
}

void HideFromGame(std::span<Switch> switches) {
    // Takes in switches that were already held when the capture began; the game then sees them as
    // not held, without a release.
    for (Switch& each : switches) each.hiddenFromGame = each.held || each.changed;
}

}  // namespace

std::span<const Touch> Input::Touches(InputListener listener) {
    return listener == InputListener::System ? state->touches : state->gameTouches;
}

bool Input::IsKeyHeld(Key key, InputListener listener) {
    const Switch& target = state->keys[size_t(key)];
    return target.held && target.ShowsTo(listener);
}

bool Input::WasKeyPressed(Key key, InputListener listener) {
    // Changed and now held means that it went down in this frame, as a switch changes at most
    // once.
    return state->keys[size_t(key)].changed && IsKeyHeld(key, listener);
}

bool Input::WasKeyReleased(Key key, InputListener listener) {
    const Switch& target = state->keys[size_t(key)];
    return target.changed && !target.held && target.ShowsTo(listener);
}

std::optional<Vec2> Input::MousePosition() { return state->mousePosition; }

Vec2 Input::MouseDelta() { return state->mouseDelta; }

float Input::MouseScroll() { return state->mouseScroll; }

bool Input::IsMouseButtonHeld(MouseButton button) {
    const Switch& target = state->mouseButtons[size_t(button)];
    return target.held && target.ShowsTo(InputListener::Game);
}

void Input::QueueTouchDown(int fingerId, Vec2 position) {
    state->queue.push_back({.type = RawEvent::Type::TouchDown, .id = fingerId, .position = position});
}

void Input::QueueTouchMove(int fingerId, Vec2 position) {
    state->queue.push_back({.type = RawEvent::Type::TouchMove, .id = fingerId, .position = position});
}

void Input::QueueTouchUp(int fingerId, Vec2 position) {
    state->queue.push_back({.type = RawEvent::Type::TouchUp, .id = fingerId, .position = position});
}

void Input::QueueKey(Key key, bool down) {
    if (key != Key::None) state->queue.push_back({.type = RawEvent::Type::Key, .id = int(key), .down = down});
}

void Input::QueueMouseMove(Vec2 position, Vec2 delta) {
    state->queue.push_back({.type = RawEvent::Type::MouseMove, .position = position, .delta = delta});
}

void Input::QueueMouseButton(MouseButton button, bool down) {
    state->queue.push_back({.type = RawEvent::Type::MouseButton, .id = int(button), .down = down});
}

void Input::QueueMouseLeave() { state->queue.push_back({.type = RawEvent::Type::MouseLeave}); }

void Input::QueueMouseScroll(float notches) {
    state->queue.push_back({.type = RawEvent::Type::MouseScroll, .delta = {0, notches}});
}

void Input::QueueCancelAll() { state->queue.push_back({.type = RawEvent::Type::CancelAll}); }

bool Input::HasQueuedEvents() { return !state->queue.empty(); }

void Input::BeginFrame(bool captured) {
    InputState& input = *state;
    CarryOver(input.touches);
    CarryOver(input.keys);
    CarryOver(input.mouseButtons);
    input.mouseDelta = {};
    input.mouseScroll = 0;

    // Stops at the first event that has to wait and keeps everything behind it, even for other
    // keys, so the order holds. With A down, A up, B down queued, this frame applies the first and
    // the next frame the other two.
    auto next = input.queue.begin();
    while (next != input.queue.end() && input.Apply(*next)) ++next;
    input.queue.erase(input.queue.begin(), next);

    // Needs the queue to be applied already, since it copies the phases that the touches have now.
    input.ShowTouchesToGame(captured);
    if (captured) {
        HideFromGame(input.keys);
        HideFromGame(input.mouseButtons);
    }
}
