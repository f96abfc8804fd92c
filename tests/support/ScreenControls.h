#pragma once

#include <string_view>

#include "engine/input/Input.h"
#include "engine/ui/UIInspector.h"
#include "support/GameTest.h"

// A game test that finds controls on the screen and taps them, as a player would.
class ScreenControlsTest : public GameTest {
protected:
    // With a few frames before it for a dialog to appear, and after it for the answer to arrive.
    void Tap(std::string_view name) {
        Step(2);
        for (const UIInspector::Control& control : UIInspector::Controls()) {
            if (control.name != name) continue;
            Input::QueueTouchDown(0, control.point);
            Input::QueueTouchUp(0, control.point);
            return Step(4);
        }
        FAIL() << "no tap reaches " << name;
    }
};
