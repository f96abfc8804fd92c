/*
 * Keeps a list of the pointers that are down and raises the touch events from it. A press adds an
 * id, a lift removes it, and a drag counts only while the list holds just that id.
 */
#include "flow/input/GeneralInputReceiver.h"

#include <algorithm>

#include "engine/content/Fields.h"

void GeneralInputReceiver::Declare(Fields& fields) { fields.Add("detectDrag", detectDrag); }

void GeneralInputReceiver::DisableInput() {
    inputEnabled = false;
    pressedPointerIds.clear();
}

void GeneralInputReceiver::OnPointerDown(const PointerEvent& event) {
    if (inputEnabled && std::ranges::count(pressedPointerIds, event.pointerId) == 0) {
        pressedPointerIds.push_back(event.pointerId);
    }
}

void GeneralInputReceiver::OnDrag(const PointerEvent& event) {
    const bool isOnlyPointer = pressedPointerIds.size() == 1 && pressedPointerIds.front() == event.pointerId;
    if (detectDrag && isOnlyPointer) OnDragging(event.position, event.delta);
}

void GeneralInputReceiver::OnPointerUp(const PointerEvent& event) {
    // An id that DisableInput has forgotten erases nothing, so its lift raises no event.
    if (std::erase(pressedPointerIds, event.pointerId) > 0 && pressedPointerIds.empty()) OnTouchFinished();
}

void GeneralInputReceiver::OnPointerClick(const PointerEvent& event) {
    if (inputEnabled && !event.isDragging) OnTap();
}
