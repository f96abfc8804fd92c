/*
 * Keeps a Pointer for each finger or key that is down and one for the mouse, and turns their
 * changes into PointerHandler calls. TargetAt picks the object: the topmost hit on a canvas, or
 * else a collider, and from there upwards the first object with an enabled handler. What a pointer
 * hovers, presses and drags is remembered from frame to frame, since each can be a different
 * object. Released pointers are only marked, and BeginFrame removes them at its end.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/UIInspector.h"

namespace {

constexpr float MinDragPixels = 10;
constexpr float MinDragInches = 0.06f;

using Callback = void (PointerHandler::*)(const PointerEvent&);

// The object's enabled handlers hear it even if the object has been deactivated, so no press is left without its end.
void Send(SceneObject* target, Callback callback, const PointerEvent& event) {
    // By index, since a handler may add components. Nothing is freed before the end of the frame.
    for (size_t i = 0; target && i < target->Components().size(); ++i) {
        Component* component = target->Components()[i].get();
        auto* handler = dynamic_cast<PointerHandler*>(component);
        // Asked at each handler's turn, so one that an earlier handler has just disabled is passed
        // over.
        if (handler && component->IsEnabled()) (handler->*callback)(event);
    }
}

// Starts with the object itself, so a label inside a button hands its press up to the button. Null
// gives null.
SceneObject* NearestWithHandler(SceneObject* object) {
    for (; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (component->IsEnabled() && dynamic_cast<PointerHandler*>(component.get())) return object;
    return nullptr;
}

// Visits what stops a pointer at that point, from the back to the front.
template <class Visit>
void ForEachHit(Vec2 point, const Visit& visit) {
    // The last canvas is the topmost. While a modal is showing only that one is visited, and
    // last(1) needs it to be there.
    const std::span<Canvas* const> canvases = Canvas::Showing();
    for (Canvas* canvas : Canvas::IsModalShowing() ? canvases.last(1) : canvases) {
        CanvasElement::ForEach(canvas->Object(), [&](const CanvasElement& element) {
            if (element.StopsPointerAt(point)) visit(element.object);
        });
    }
}

SceneObject* TopmostHit(Vec2 point) {
    SceneObject* topmost = nullptr;
    ForEachHit(point, [&](SceneObject* hit) { topmost = hit; });
    return topmost;
}

struct Pointer {
    PointerEvent event;
    Vec2 pressPosition;
    Ref<SceneObject> hovered;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    Key key = Key::None;  // the key that stands in for a finger
    bool isFinished = false;

    // The new target is stored before the old one hears of the exit, and the exit comes before the
    // enter. Staying on the same target sends nothing.
    void Hover(SceneObject* target) {
        if (hovered == target) return;
        Send(std::exchange(hovered, target), &PointerHandler::OnPointerExit, event);
        Send(target, &PointerHandler::OnPointerEnter, event);
    }

    void Press(SceneObject* target) {
        pressPosition = event.position;
        pressed = target;
        Hover(target);
        Send(target, &PointerHandler::OnPointerDown, event);
    }

    void Move(const Touch& touch) {
        event.position = touch.position;
        event.delta = touch.deltaPosition;
        Hover(PointerRouter::TargetAt(event.position));

        // The larger of the two counts: at 400 dpi 0.06 inches are 24 pixels, while at 100 dpi
        // they are 6 and the 10 pixels hold.
        const float threshold = std::max(MinDragPixels, MinDragInches * Screen::Dpi());
        if (!event.isDragging && glm::distance(event.position, pressPosition) > threshold) {
            event.isDragging = true;
            // The drag belongs to what was pressed, even if the pointer has left it by now.
            dragged = pressed;
            Send(dragged, &PointerHandler::OnBeginDrag, event);
        }
        if (event.delta != Vec2(0)) Send(dragged, &PointerHandler::OnDrag, event);
    }

    // `isDragging` stays set, so the same press can't begin a second drag. With nothing dragged it
    // sends nothing, which lets Release call it after an early end.
    void EndDrag() { Send(std::exchange(dragged, nullptr), &PointerHandler::OnEndDrag, event); }

    // The order is up, click, end of drag, exit. A click needs the pointer to be still over what
    // it pressed, and that to be active after its OnPointerUp. A drag doesn't rule the click out;
    // handlers can tell by `isDragging`.
    void Release(bool mayClick) {
        Send(pressed, &PointerHandler::OnPointerUp, event);
        if (mayClick && pressed && hovered == pressed && pressed->IsActiveInHierarchy())
            Send(pressed, &PointerHandler::OnPointerClick, event);
        EndDrag();
        Hover(nullptr);
        // Not erased here, since ReleaseKeys calls this while it loops over the pointers.
        isFinished = true;
    }
};

struct Router {
    std::vector<Pointer> pointers;  // those that are down
    Pointer mouse{.event = {.pointerId = PointerEvent::Mouse}};
    Vec2 screenSize;

    // The result points into the vector, so it doesn't outlast the next push_back.
    Pointer* Find(int pointerId) {
        auto found = std::ranges::find(pointers, pointerId, [](const Pointer& each) { return each.event.pointerId; });
        return found == pointers.end() ? nullptr : &*found;
    }

    void Follow(const Touch& touch) {
        if (touch.phase == TouchPhase::Began) {
            pointers.push_back({.event = {touch.fingerId, touch.position}});
            pointers.back().Press(PointerRouter::TargetAt(touch.position));
        } else if (Pointer* pointer = Find(touch.fingerId)) {
            // An ended touch moves once more before its release, so the click is judged at its
            // last position. A canceled one neither moves nor clicks.
            if (touch.phase != TouchPhase::Canceled) pointer->Move(touch);
            if (touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended)
                pointer->Release(touch.phase == TouchPhase::Ended);
        }
    }

    void ReleaseKeys() {
        for (Pointer& pointer : pointers) {
            if (pointer.key == Key::None || Input::IsKeyHeld(pointer.key, InputListener::System)) continue;
            // A key that is no longer held but wasn't released this frame ends its press without a
            // click. So does one whose button has no point to press any more.
            pointer.Release(Input::WasKeyReleased(pointer.key, InputListener::System) && pointer.pressed &&
                            UIInspector::PointOn(pointer.pressed));
        }
    }

    void PressKeys() {
        // By index, since a press may show or hide buttons.
        for (size_t i = 0; i < Button::WithKeys().size(); ++i) {
            const Button& button = *Button::WithKeys()[i];
            const int pointerId = PointerEvent::Mouse - int(button.Key());
            // One pointer for each key: if two buttons share a key, the first that can be pressed
            // gets it and Find turns the other away.
            if (!Input::WasKeyPressed(button.Key(), InputListener::System) || Find(pointerId)) continue;
            if (const std::optional<Vec2> point = UIInspector::PointOn(button.Object())) {
                pointers.push_back({.event = {pointerId, *point}, .key = button.Key()});
                pointers.back().Press(button.Object());
            }
        }
    }

    // This pointer only hovers and scrolls. Without a position it keeps the last one for its
    // events, but hovers over nothing.
    void FollowMouse() {
        const std::optional<Vec2> position = Input::MousePosition();
        mouse.event.position = position.value_or(mouse.event.position);
        mouse.event.delta = Input::MouseDelta();
        mouse.Hover(position ? PointerRouter::TargetAt(*position) : nullptr);
        if (const float notches = Input::MouseScroll(); notches != 0 && position) {
            // A copy, so the scroll doesn't linger in the mouse's later events.
            PointerEvent event = mouse.event;
            event.scroll = notches;
            Send(mouse.hovered, &PointerHandler::OnScroll, event);
        }
    }
};

PerRun<Router> router;

}  // namespace

void PointerRouter::BeginFrame() {
    // Comes before any event, so that hit tests see the layout for the new screen size.
    if (std::exchange(router->screenSize, Screen::Size()) != Screen::Size()) Canvas::RefreshAll();
    Input::BeginFrame(Canvas::IsModalShowing());

    // Presses come before releases, so a key that goes down and up within one frame still gets
    // both.
    router->PressKeys();
    for (const Touch& touch : Input::Touches(InputListener::System))
        if (touch.fingerId < Input::FirstGestureFinger) router->Follow(touch);
    router->ReleaseKeys();
    router->FollowMouse();
    std::erase_if(router->pointers, [](const Pointer& pointer) { return pointer.isFinished; });
}

bool PointerRouter::IsOverUI(Vec2 point) { return Canvas::IsModalShowing() || TopmostHit(point); }

void PointerRouter::RaycastUI(Vec2 point, std::vector<SceneObject*>& hits) {
    hits.clear();
    // Hits arrive from back to front, and inserting at the head turns them round.
    ForEachHit(point, [&](SceneObject* hit) { hits.insert(hits.begin(), hit); });
}

SceneObject* PointerRouter::TargetAt(Vec2 point) {
    // A canvas hit ends the search even if no handler is found above it, so a blocking panel
    // shields the world behind it. A modal does so everywhere, with or without a hit.
    if (SceneObject* hit = TopmostHit(point); hit || Canvas::IsModalShowing()) return NearestWithHandler(hit);

    const Camera* camera = Camera::Main();
    const std::optional<Collider::Hit> hit = camera ? Collider::Raycast(camera->ScreenPointToRay(point)) : std::nullopt;
    return hit ? NearestWithHandler(hit->collider->Object()) : nullptr;
}

// Only the target's own handlers are asked, as FollowMouse sends the scroll to that object alone.
bool PointerRouter::TakesScrollAt(Vec2 point) {
    const SceneObject* target = TargetAt(point);
    return target && std::ranges::any_of(target->Components(), [](const auto& component) {
               const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
               return handler && component->IsEnabled() && handler->TakesScroll();
           });
}

void PointerRouter::SendPointerUp(SceneObject* object) {
    Send(object, &PointerHandler::OnPointerUp, {.pointerId = PointerEvent::Mouse});
}

void PointerRouter::EndDrag(int pointerId) {
    if (Pointer* pointer = router->Find(pointerId)) pointer->EndDrag();
}
