/*
 * Gathers what an object takes over from those above it, and uses it to paint and to test
 * pointers. Enter adds the object's own group, mask and button to the state already in the
 * element. PaintAll and StopsPointerAt then read that state.
 */
#include "engine/ui/CanvasElement.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIPainter.h"

bool CanvasElement::Enter(SceneObject* child) {
    object = child;
    const RectLayout* rect = object->Get<RectLayout>();
    // An object without a rectangle keeps the area already in the element.
    if (rect) area = rect->Area();

    if (const auto* group = object->GetExact<CanvasGroup>(); group && group->IsEnabled()) {
        alpha *= group->Alpha();
        // Once false, it stays false further down.
        takesInput = takesInput && group->TakesInput();
    }
    if (const auto* mask = object->GetExact<RectMask>(); mask && mask->IsEnabled()) {
        const Rect bounds = ScreenBounds(object, area);
        // Nested masks leave only their overlap: 0 to 100 and 50 to 150 give 50 to 100.
        clip = clip ? Rect{glm::max(clip->min, bounds.min), glm::min(clip->max, bounds.max)} : bounds;
    }
    if (const auto* button = object->GetExact<Button>(); button && button->IsEnabled()) {
        alpha *= button->Alpha();
        // The alpha multiplies, but the glow and the press are replaced, so an inner button shows
        // only its own.
        highlight = button->Glow();
        pressScale = button->Scale();
        // Keeps the centre in place while shrinking: at x = 100 and scale 0.96 the offset is 4,
        // and 96 + 4 = 100.
        pressOffset = object->PointToWorld({area.Center(), 0}) * (1 - pressScale);
    }
    return !dynamic_cast<const Canvas*>(rect);
}

void CanvasElement::PaintAll(SceneObject* root, DrawList& list, const DrawStyle& style) {
    UIPainter painter(list, style, root->Get<Canvas>() ? std::nullopt : std::optional(root->Position()));
    ForEach(root, [&](const CanvasElement& element) {
        if (element.alpha <= 0) return;
        for (const auto& component : element.object->Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (!graphic || !graphic->IsEnabled() || graphic->Alpha() <= 0) continue;

            // Stands left of LocalToWorld, so the press acts on world positions, where the offset
            // was measured.
            const Mat4 pressed = Math::Compose(element.pressOffset, {}, Vec3(element.pressScale));
            if (painter.Begin(pressed * element.object->LocalToWorld(), element.alpha, element.highlight, element.clip))
                graphic->Paint(painter, element.area);
        }
    });
}

Rect ScreenBounds(const SceneObject* object, Rect local) {
    // Starts inside out, so the first corner sets both ends.
    Rect bounds{Vec2(Math::Infinity), Vec2(-Math::Infinity)};
    for (Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = object->PointToWorld({corner, 0});
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

bool CanvasElement::StopsPointerAt(Vec2 point) const {
    if (!takesInput || (clip && !clip->Contains(point)) || !ScreenBounds(object, area).Contains(point)) return false;
    // The bounds of a turned rectangle hold points outside it, so the point is tested again in the
    // object's own space.
    if (!area.Contains(object->PointToLocal({point, object->Position().z}))) return false;

    return std::ranges::any_of(object->Components(), [](const auto& component) {
        const auto* graphic = dynamic_cast<Graphic*>(component.get());
        return component->IsEnabled() &&
               ((graphic && graphic->BlocksInput()) || dynamic_cast<PointerHandler*>(component.get()));
    });
}
