/*
 * Lets a few objects stand for a longer ring of indices: an object that comes into view reads its
 * neighbour's index and announces its own new one.
 */
#include "ui/wheel/DynamicRadialElement.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectLayout.h"

void DynamicRadialElement::Initialize(int id, DynamicRadialElement* nextElementNeighbor,
                                      DynamicRadialElement* lastElementNeighbor, int totalElementsSimulated) {
    nextNeighbor = nextElementNeighbor;
    lastNeighbor = lastElementNeighbor;
    totalElementsToSimulate = totalElementsSimulated;
    CheckIfOnScreen();
    // Starts the ring about half way back. With 10 indices, id 5 gets 1, and id 1 gives -3, which
    // wraps to 7.
    OverrideIndex(WrapIndex(id - totalElementsToSimulate / 2 + 1, totalElementsToSimulate));
}

void DynamicRadialElement::UpdateRadialElement(RadialMoveDirection moveDirection, bool forceUpdate) {
    const bool wasOnScreen = isOnScreen;
    CheckIfOnScreen();
    // Unless forced, passes just the step from hidden to visible, so an index never changes in
    // plain view.
    if (!forceUpdate && (wasOnScreen || !isOnScreen)) return;

    // Going forward after index 10 of 10 gives 11, which wraps to 1.
    const int following =
        moveDirection == RadialMoveDirection::Forward ? lastNeighbor->index + 1 : nextNeighbor->index - 1;
    OverrideIndex(WrapIndex(following, totalElementsToSimulate));
}

void DynamicRadialElement::OverrideIndex(int targetIndex) {
    index = targetIndex;
    SendIndexUpdatedEvent();
}

bool DynamicRadialElement::IsCornerVisible() const {
    const Rect screenBounds{Vec2(0), Screen::Size()};
    return std::ranges::any_of(Object()->Get<RectLayout>()->WorldCorners(),
                               [&](Vec3 corner) { return screenBounds.Contains(Vec2(corner)); });
}
