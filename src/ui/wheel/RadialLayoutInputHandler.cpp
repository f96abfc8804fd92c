/*
 * Drag events store the pointer's position, and the frame update turns the stored positions into a
 * smoothed velocity. Each drag event sends the vertical part of the latest velocity on as a change
 * of angle, and the release sends what is left of it. Initialize subscribes to the trigger, so no
 * input arrives before it has run.
 */
#include "ui/wheel/RadialLayoutInputHandler.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"

void RadialLayoutInputHandler::Declare(Fields& fields) {
    fields.Add("eventTrigger", eventTrigger);
    fields.Add("scrollSpeedModifier", scrollSpeedModifier);
}

void RadialLayoutInputHandler::Initialize() {
    eventTrigger->DragBegan.Add(this, &RadialLayoutInputHandler::OnBeginDrag);
    eventTrigger->Dragged.Add(this, &RadialLayoutInputHandler::OnDrag);
    eventTrigger->DragEnded.Add(this, &RadialLayoutInputHandler::OnEndDrag);
    eventTrigger->Clicked.Add(this, &RadialLayoutInputHandler::OnPointerClick);
    eventTrigger->Exited.Add(this, &RadialLayoutInputHandler::OnPointerExit);
    eventTrigger->Scrolled.Add(this, &RadialLayoutInputHandler::OnScroll);

    SceneObject* surface = eventTrigger->Object();
    // As the last sibling, the surface lies above the others and gets the pointer before them.
    surface->SetSiblingIndex(surface->Parent()->ChildCount() - 1);
}

void RadialLayoutInputHandler::ToggleInput(bool toggle) { eventTrigger->Object()->SetActive(toggle); }

void RadialLayoutInputHandler::Update() {
    const float frameTime = Time::DeltaTime();
    if (!isDragging || frameTime <= 0) return;

    const Vec2 pointerVelocity = (currentInputPos - std::exchange(lastInputPos, currentInputPos)) / frameTime;
    // From rest, frameTime cancels out: 6 units in one frame give 6 * 0.1 = 0.6 at the default
    // modifier. The modifier also scales what remains of the old velocity, which therefore fades
    // within a few frames.
    velocity = Math::Lerp(velocity, pointerVelocity, frameTime) * scrollSpeedModifier;
}

void RadialLayoutInputHandler::OnBeginDrag(const PointerEvent& event) {
    isDragging = true;
    lastInputPos = currentInputPos = InCanvasUnits(event.position);
    velocity = Vec2(0);
}

void RadialLayoutInputHandler::OnDrag(const PointerEvent& event) {
    currentInputPos = InCanvasUnits(event.position);
    SendUpdateAngleEvent(-velocity.y);
}

void RadialLayoutInputHandler::OnEndDrag() {
    isDragging = false;
    OnDragEnd(-std::exchange(velocity, Vec2(0)).y);
}

void RadialLayoutInputHandler::OnPointerClick(const PointerEvent& event) {
    if (event.isDragging) return;

    std::vector<SceneObject*> hits;
    PointerRouter::RaycastUI(event.position, hits);
    // The surface covers the buttons, so the tap is cast again and the first hit with an
    // interactable button takes it.
    for (const SceneObject* hit : hits) {
        const Button* button = hit->Get<Button>();
        if (!button || !button->IsInteractable()) continue;
        button->OnClick();
        return;
    }
}

void RadialLayoutInputHandler::OnPointerExit(const PointerEvent& event) {
    if (isDragging && event.isDragging) PointerRouter::EndDrag(event.pointerId);
}

void RadialLayoutInputHandler::OnScroll(const PointerEvent& event) { OnScrolled(event.scroll); }

// At a scale factor of 2, 100 pixels are 50 units, so screen density does not change the drag.
Vec2 RadialLayoutInputHandler::InCanvasUnits(Vec2 pixels) const {
    return pixels / Object()->GetInParents<Canvas>()->ScaleFactor();
}
