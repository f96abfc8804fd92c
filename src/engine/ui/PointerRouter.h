#pragma once

#include <vector>

#include "engine/core/Math.h"

class SceneObject;

// Turns the frame's touches, mouse and button keys into the events of PointerHandler. Canvases come first, from the top
// down; then the colliders that the main camera sees. Points are pixels from the bottom left of the screen.
class PointerRouter {
public:
    // Called by the engine at the start of a frame: takes in the queued input and sends its events.
    static void BeginFrame();

    // Whether something on a canvas would take or stop a pointer there.
    static bool IsOverUI(Vec2 point);
    // The objects on canvases that would, topmost first. `hits` is emptied first.
    static void RaycastUI(Vec2 point, std::vector<SceneObject*>& hits);
    // The object whose handlers a press there would reach, on a canvas or in the world.
    static SceneObject* TargetAt(Vec2 point);
    // Whether one of those handlers takes the mouse wheel.
    static bool TakesScrollAt(Vec2 point);

    // Tells the object's handlers that a pointer came up, although none did.
    static void SendPointerUp(SceneObject* object);
    // Ends the pointer's drag now. It sends no more drag events until it is pressed again.
    static void EndDrag(int pointerId);
};
