#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// A finger, the hovering mouse, or a key that stands in for a finger. Pixels from the bottom left of the screen.
struct PointerEvent {
    static constexpr int Mouse = -1;  // the id of the mouse, which only enters and exits

    int pointerId = 0;  // a finger's own id
    Vec2 position;
    Vec2 delta;               // since the previous frame
    bool isDragging = false;  // it has strayed from where it went down; still set in the up and click that end it
    float scroll = 0;         // notches of the mouse wheel, positive away from the player; only in OnScroll
};

// Makes a component hear the pointers on its object's rectangle or collider, and on those of descendants that have no
// handler of their own. Derive from it next to Component. Events also arrive while the game is paused.
//
// The object that a pointer goes down on gets its drags and its release, in the order up, click, end of drag. There is
// a click only if the pointer is still on that object, and none when the touch is cancelled.
class PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    // The mouse wheel, turned over the object. Only a handler that takes it gets it; elsewhere the wheel pinches.
    virtual bool TakesScroll() const { return false; }
    virtual void OnScroll(const PointerEvent&) {}

protected:
    virtual ~PointerHandler() = default;
};

// Offers its object's pointer events to subscribers. With only a RectLayout it is an invisible input surface.
//
//     PointerTrigger: {forwardsTaps: true}    # says that its owner hands taps on to the buttons beneath it
class PointerTrigger final : public Component, public PointerHandler {
public:
    Event<const PointerEvent&> Entered, Pressed, DragBegan, Dragged, Released, Clicked, DragEnded, Exited;
    Event<const PointerEvent&> Scrolled;  // taken while it has subscribers

    void Declare(Fields& fields) override;
    bool ForwardsTaps() const { return forwardsTaps; }

private:
    void OnPointerEnter(const PointerEvent& event) override { Entered(event); }
    void OnPointerDown(const PointerEvent& event) override { Pressed(event); }
    void OnBeginDrag(const PointerEvent& event) override { DragBegan(event); }
    void OnDrag(const PointerEvent& event) override { Dragged(event); }
    void OnPointerUp(const PointerEvent& event) override { Released(event); }
    void OnPointerClick(const PointerEvent& event) override { Clicked(event); }
    void OnEndDrag(const PointerEvent& event) override { DragEnded(event); }
    void OnPointerExit(const PointerEvent& event) override { Exited(event); }
    bool TakesScroll() const override { return !Scrolled.IsEmpty(); }
    void OnScroll(const PointerEvent& event) override { Scrolled(event); }

    bool forwardsTaps = false;
};
