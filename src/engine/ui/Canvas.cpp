/*
 * Keeps the enabled canvases in drawing order and fits each one to the screen. OnEnabled sorts a
 * canvas into the shared list, whose order then decides the modal test and the screen order. Place
 * derives the area in units and the object's pose from the same scale factor.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/PerRun.h"
#include "engine/core/Screen.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasElement.h"

namespace {

struct ScreenMaterial {
    std::shared_ptr<Material> material = Content::Load<Material>("materials/ui/Screen.yaml");
};

PerRun<std::vector<Canvas*>> showing;
PerRun<ScreenMaterial> screen;

}  // namespace

std::span<Canvas* const> Canvas::Showing() { return *showing; }

// Modal canvases sort last, so the topmost one answers for all.
bool Canvas::IsModalShowing() { return !showing->empty() && showing->back()->modal; }

void Canvas::RefreshAll() {
    // By index, since a handler of OnSizeChanged may show or hide a canvas.
    for (size_t i = 0; i < showing->size(); ++i) (*showing)[i]->Refresh();
}

void Canvas::Declare(Fields& fields) {
    fields.Add("sortOrder", sortOrder);
    fields.Add("referenceSize", referenceSize);
    fields.Add("modal", modal);
    fields.Check(
        "referenceSize", [this] { return referenceSize.x > 0 && referenceSize.y > 0; }, "must be above 0");
}

// Without a screen size the reference size stands in, which gives a scale of 1 and keeps Place
// from dividing by 0.
Vec2 Canvas::Pixels() const { return Screen::Width() > 0 && Screen::Height() > 0 ? Screen::Size() : referenceSize; }

// The smaller ratio wins: 1024 x 768 gives min(0.8, 1.07) = 0.8, hence 1280 x 960 units.
float Canvas::ScaleFactor() const { return std::min(Pixels().x / referenceSize.x, Pixels().y / referenceSize.y); }

void Canvas::OnEnabled() {
    // Pairs compare modal first, so a modal canvas of order 0 lies above a plain one of order 10.
    // Among equals, the one enabled last goes on top.
    auto rank = [](const Canvas* canvas) { return std::pair(canvas->modal, canvas->sortOrder); };
    showing->insert(std::ranges::upper_bound(*showing, rank(this), {}, rank), this);
    Join();
}

void Canvas::OnDisabled() {
    std::erase(*showing, this);
    Leave();
}

void Canvas::Place(const std::optional<Rect>&) {
    const Vec2 half = Pixels() / (2 * ScaleFactor());
    SetArea({-half, half});

    SceneObject& object = *Object();
    // Divides out the parent's scale, so that one unit measures ScaleFactor pixels in the world;
    // the lower bound avoids a division by 0.
    const Vec3 outerScale = object.Parent() ? glm::max(object.Parent()->WorldScale(), Math::MinLength) : Vec3(1);
    const Vec3 scale = ScaleFactor() / outerScale;
    const Vec3 center(Pixels() * 0.5f, 0);
    // Posing marks everything below as moved, so it is done only when needed.
    if (object.LocalScale() != scale) object.SetLocalScale(scale);
    if (object.Position() != center) object.SetPosition(center);
    if (object.Rotation() != Quat()) object.SetRotation({});
}

int Canvas::ScreenOrder() const { return int(std::ranges::find(*showing, this) - showing->begin()); }

void Canvas::DrawOnScreen(DrawList& list) {
    CanvasElement::PaintAll(Object(), list, {.material = screen->material.get()});
}
