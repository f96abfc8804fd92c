#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class SceneObject;

// Says what a player could see and press now, for tests and tools.
class UIInspector {
public:
    struct Control {
        std::string name;  // its object's
        Vec2 point;        // pixels from the bottom left
    };

    // The interactable buttons and other pointer handlers on canvases that a tap would reach, topmost first.
    static std::vector<Control> Controls();
    // A point at which a tap reaches the object, on a canvas or in the world, trying its middle first.
    static std::optional<Vec2> PointOn(const SceneObject* object);

    // The texts of world canvases, and those on the screen, that are not faded out, without markup, in drawing order.
    static std::vector<std::string> Texts();
    // One line for each of those texts that overflows its rectangle, is cut by a mask or the screen's edge, or has a
    // character that no font can show. Ask while nothing is sliding in or out.
    static std::vector<std::string> TextProblems();
};
