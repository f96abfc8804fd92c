#pragma once

#include <vector>

#include "engine/input/Pointer.h"

// Turns the pointers on its object into a tap, a one-finger drag and the end of all touches. The object needs a
// collider or a rectangle.
class GeneralInputReceiver final : public Component, public PointerHandler {
public:
    Event<> OnTap;                 // follows OnTouchFinished, unless the finger dragged
    Event<> OnTouchFinished;       // the last finger has lifted
    Event<Vec2, Vec2> OnDragging;  // the finger's place on the screen, and its movement in this frame

    void Declare(Fields& fields) override;

    void EnableInput() { inputEnabled = true; }
    // Also forgets the fingers that are down.
    void DisableInput();

private:
    void OnDisabled() override { pressedPointerIds.clear(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    bool detectDrag = false;
    bool inputEnabled = true;
    std::vector<int> pressedPointerIds;
};
