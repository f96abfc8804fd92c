/*
 * Finds what can be pressed and read at the moment by asking the live canvases, the main camera
 * and the tap routing, and keeps no state of its own. For pressing, an object becomes a rectangle
 * of pixels, and points in it are tried until the routing gives a tap there to that object. For
 * reading, one walk over the world canvases and then the screen's canvases drops texts that cannot
 * be seen, and both text queries are built on it.
 */
#include "engine/ui/UIInspector.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldCanvas.h"

namespace {

// Fractions of a target's size, from its middle.
constexpr float Probes[] = {0, -0.2f, 0.2f, -0.4f, 0.4f};
constexpr float MinVisibleAlpha = 0.05f;
constexpr float ClipTolerance = 0.15f;  // of the font size: the spacing around a line has no ink

Rect WholeScreen() { return {{}, Screen::Size()}; }

// Rectangles that lie apart give a negative size here, not an empty one, so callers test the sign
// of both sides.
Rect Overlap(Rect a, Rect b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

bool TapReaches(const SceneObject* object, Vec2 point) {
    if (!WholeScreen().Contains(point)) return false;
    const SceneObject* target = PointerRouter::TargetAt(point);
    if (target == object) return true;

    // Another object on top may still let the tap through. A surface that forwards taps hands them
    // on, so the first hit with a Button counts as the receiver.
    const PointerTrigger* surface = target ? target->Get<PointerTrigger>() : nullptr;
    if (!surface || !surface->ForwardsTaps()) return false;
    std::vector<SceneObject*> hits;
    PointerRouter::RaycastUI(point, hits);
    auto first = std::ranges::find_if(hits, [](const SceneObject* hit) { return hit->Get<Button>(); });
    return first != hits.end() && *first == object;
}

// Where on the screen to look for the object.
std::optional<Rect> SearchArea(const SceneObject* object) {
    // Cutting to the screen first moves the middle into the visible part: a button from x = -100
    // to 100 is probed around x = 50, not at the screen's edge.
    if (object->GetInParents<Canvas>()) return Overlap(ScreenBounds(object, RectLayout::AreaOf(object)), WholeScreen());

    const Camera* camera = Camera::Main();
    const Collider* collider = object->GetInChildren<Collider>();
    if (!camera || !collider) return std::nullopt;
    const Vec3 center = camera->WorldToScreenPoint(collider->WorldCenter());
    // Behind the camera a projected point means nothing, so there is no place to tap.
    if (center.z <= 0) return std::nullopt;
    // A step of one world radius along the camera's own up direction shows as pure height on the
    // screen, which makes the difference in y the radius in pixels.
    const Vec3 rim =
        camera->WorldToScreenPoint(collider->WorldCenter() + camera->Object()->Up() * collider->WorldRadius());
    const float radius = rim.y - center.y;
    return Rect{Vec2(center) - radius, Vec2(center) + radius};
}

bool IsControl(const SceneObject& object) {
    // A Button decides alone: while it is not interactable, the object is no control, whatever
    // other handlers it has.
    const Button* button = object.Get<Button>();
    return button ? button->IsInteractable() : object.Get<PointerHandler>() != nullptr;
}

template <class Visit>
void ForEachVisibleText(SceneObject* root, const Visit& visit) {
    CanvasElement::ForEach(root, [&](const CanvasElement& element) {
        Text* text = element.object->Get<Text>();
        // The text's own alpha and the one from its element multiply: 0.2 * 0.2 = 0.04 is below
        // the limit, though neither is by itself.
        if (text && text->IsEnabled() && !text->String().empty() && text->Alpha() * element.alpha >= MinVisibleAlpha)
            visit(element, *text);
    });
}

// `visit` also gets the words' place on the screen and the part of the screen that is open to them.
template <class Visit>
void ForEachTextOnScreen(const Visit& visit) {
    for (Renderer* renderer : Renderer::Members()) {
        if (!dynamic_cast<WorldCanvas*>(renderer) || renderer->Object()->WorldScale().x == 0) continue;
        // World texts have no place on the screen. Two equal rectangles lose nothing when
        // overlapped, so these texts can never be reported as cut off.
        ForEachVisibleText(renderer->Object(),
                           [&](const CanvasElement& element, Text& text) { visit(element, text, Rect{}, Rect{}); });
    }
    for (Canvas* canvas : Canvas::Showing()) {
        ForEachVisibleText(canvas->Object(), [&](const CanvasElement& element, Text& text) {
            const Rect words = text.Bounds(element.area);
            // With a font size of 20, 3 units are taken off at the top and at the bottom, so a
            // mask that touches just the line spacing does not count as cutting the words.
            const Vec2 spacing(0, text.FontSize() * ClipTolerance);
            const Rect bounds = ScreenBounds(element.object, {words.min + spacing, words.max - spacing});
            const Rect open = Overlap(element.clip.value_or(WholeScreen()), WholeScreen());
            const Vec2 seen = Overlap(bounds, open).Size();
            if (seen.x > 0 && seen.y > 0) visit(element, text, bounds, open);
        });
    }
}

}  // namespace

std::vector<UIInspector::Control> UIInspector::Controls() {
    std::vector<Control> controls;
    for (Canvas* canvas : Canvas::Showing()) {
        CanvasElement::ForEach(canvas->Object(), [&](const CanvasElement& element) {
            if (!IsControl(*element.object)) return;
            if (const std::optional<Vec2> point = PointOn(element.object))
                controls.push_back({element.object->Name(), *point});
        });
    }
    // The walk meets what is drawn later, and so lies on top, last.
    std::ranges::reverse(controls);
    return controls;
}

std::optional<Vec2> UIInspector::PointOn(const SceneObject* object) {
    const std::optional<Rect> area = SearchArea(object);
    if (!area || area->Size().x <= 0 || area->Size().y <= 0) return std::nullopt;
    // The middle row is tried first, and its middle before its sides. The outermost probes stay a
    // tenth of the size inside the edge, as 0.5 - 0.4 = 0.1.
    for (float y : Probes) {
        for (float x : Probes) {
            const Vec2 point = area->Center() + area->Size() * Vec2(x, y);
            if (TapReaches(object, point)) return point;
        }
    }
    return std::nullopt;
}

std::vector<std::string> UIInspector::Texts() {
    std::vector<std::string> texts;
    ForEachTextOnScreen([&](const CanvasElement& element, Text& text, Rect, Rect) {
        texts.push_back(text.FitInto(element.area.Size()).shaped->plain);
    });
    return texts;
}

std::vector<std::string> UIInspector::TextProblems() {
    std::vector<std::string> problems;
    ForEachTextOnScreen([&](const CanvasElement& element, Text& text, Rect bounds, Rect open) {
        const TextBlock::Fitted& fitted = text.FitInto(element.area.Size());
        auto report = [&](std::string_view problem) {
            problems.push_back(fmt::format("{}: \"{}\" {}", element.object->Path(), fitted.shaped->plain, problem));
        };
        // Up to one pixel may be lost to rounding. Words 100 pixels wide with 97 of them open lose
        // 3 and are reported.
        const Vec2 lost = bounds.Size() - Overlap(bounds, open).Size();
        if (fitted.overflows) report("overflows its rectangle");
        if (lost.x > 1 || lost.y > 1) report("is cut off");
        if (fitted.shaped->hasMissingGlyphs) report("has a character that no font can show");
    });
    return problems;
}
