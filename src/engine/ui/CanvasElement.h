#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

class DrawList;
struct DrawStyle;

// The upright rectangle on the screen around a part of an object on a canvas.
Rect ScreenBounds(const SceneObject* object, Rect local);

// An active object of a canvas, with what it inherits from the objects above it. Drawing, hit tests and inspection all
// see a canvas through these.
struct CanvasElement {
    SceneObject* object = nullptr;
    Rect area;                 // in the object's own space
    std::optional<Rect> clip;  // on the screen
    float alpha = 1;
    bool takesInput = true;
    // The look of the button that it is part of: it is drawn at pressOffset + pressScale * its true place.
    float highlight = 0;
    float pressScale = 1;
    Vec3 pressOffset;

    // Calls `visit` for `root` and all below it, from the back to the front, leaving out nested canvases.
    template <class Visit>
    static void ForEach(SceneObject* root, const Visit& visit) {
        CanvasElement element;
        element.Enter(root);
        element.Walk(visit);
    }

    static void PaintAll(SceneObject* root, DrawList& list, const DrawStyle& style);

    bool StopsPointerAt(Vec2 point) const;

private:
    template <class Visit>
    void Walk(const Visit& visit) const {
        visit(*this);
        for (const auto& child : object->Children()) {
            if (!child->IsActiveSelf()) continue;
            CanvasElement inner = *this;
            if (inner.Enter(child.get())) inner.Walk(visit);
        }
    }

    // Moves on to a child. False when that is a canvas of its own.
    bool Enter(SceneObject* child);
};
