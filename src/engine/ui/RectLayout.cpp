/*
 * Works out each object's rectangle from the one around it and moves the object to fit. LayOut
 * runs from the top down: Place finds the area and the position, then LayOutChildren hands the
 * area on as the children's frame. Areas are in the object's own space with the pivot at the
 * origin, so moving an object leaves its children's frame as it was. Setting size, anchor or pivot
 * lays out again from that object down.
 */
#include "engine/ui/RectLayout.h"

#include "engine/content/Fields.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/StackLayout.h"

namespace {

struct AnchorPreset {
    std::string_view name;
    Anchor anchor;
};

const AnchorPreset AnchorPresets[] = {
    {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}},
    {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"Top", {{0.5f, 1}, {0.5f, 1}}},
    {"Bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"Fill", {{0, 0}, {1, 1}}},
    {"TopEdge", {{0, 1}, {1, 1}}},
    {"BottomEdge", {{0, 0}, {1, 0}}},
    {"LeftEdge", {{0, 0}, {0, 1}}},
    {"RightEdge", {{1, 0}, {1, 1}}},
    {"Wide", {{0, 0.5f}, {1, 0.5f}}},
    {"Tall", {{0.5f, 0}, {0.5f, 1}}},
};

bool HasFourNumbers(const Node& node) { return node.IsList() && node.Elements().size() == 4; }

// The search starts at the parent. Without a value Place still works out an area, but doesn't move
// the object.
std::optional<Rect> FrameOf(const SceneObject& object) {
    const RectLayout* outer = object.Parent() ? object.Parent()->GetInParents<RectLayout>() : nullptr;
    return outer ? std::optional(outer->Area()) : std::nullopt;
}

// A `most` of 0 means no limit, and `least` wins over `most`: 300 within 100 and 200 gives 200,
// but within 250 and 200 it gives 250.
float Limit(float preferred, float least, float most) {
    return std::max(least, most > 0 ? std::min(preferred, most) : preferred);
}

}  // namespace

Anchor Anchor::FromNode(const Node& node) {
    if (HasFourNumbers(node)) {
        const auto sides = ReadValue<Vec4>(node);
        return {{sides.x, sides.y}, {sides.z, sides.w}};
    }
    // Both corners become the same point, so the anchored span is empty and doesn't grow with the
    // frame.
    if (node.IsList()) return {ReadValue<Vec2>(node), ReadValue<Vec2>(node)};

    std::string names;
    for (const AnchorPreset& preset : AnchorPresets) {
        if (preset.name == node.Text()) return preset.anchor;
        names.append(" ").append(preset.name);
    }
    node.Reject("expected two or four numbers, or one of:" + names);
}

Insets Insets::FromNode(const Node& node) {
    if (HasFourNumbers(node)) {
        const auto sides = ReadValue<Vec4>(node);
        return {sides.x, sides.y, sides.z, sides.w};
    }
    // Two numbers serve opposite sides alike: 10 and 4 become 10, 4, 10, 4.
    const auto both = ReadValue<Vec2>(node);
    return {both.x, both.y, both.x, both.y};
}

Rect RectLayout::AreaOf(const SceneObject* object) {
    const RectLayout* nearest = object->GetInParents<RectLayout>();
    return nearest ? nearest->area : Rect{};
}

void RectLayout::Declare(Fields& fields) {
    fields.Add("anchor", anchor);
    fields.Add("pivot", pivot);
    fields.Add("position", position);
    fields.Add("size", size);
    fields.Add("margin", margin);
    fields.Add("fit", fit);
    fields.Add("maxSize", maxSize);
    fields.Add("safeArea", safeArea);
    fields.Add("grow", grow);
    fields.Add("free", free);
    fields.Check(
        "fit", [this] { return fit == Fit::None || Object()->Get<Measurable>(); },
        "needs a Text or a StackLayout on the same object");
}

std::array<Vec3, 4> RectLayout::WorldCorners() const {
    // The corners go bottom left, top left, top right, bottom right.
    auto corner = [&](float x, float y) { return Object()->PointToWorld({x, y, 0}); };
    return {corner(area.min.x, area.min.y), corner(area.min.x, area.max.y), corner(area.max.x, area.max.y),
            corner(area.max.x, area.min.y)};
}

// `placedAt` is where the layout last left the object. If it now stands elsewhere, something else
// moved it, and the offset is read back from there: with the anchor point at 100 and the object
// moved from 120 to 150, it is 50 and no longer 20.
Vec2 RectLayout::AnchoredPosition() const {
    const Vec2 local = Object()->LocalPosition();
    return placedAt && *placedAt != local ? local - anchorPoint : position;
}

void RectLayout::SetAnchoredPosition(Vec2 value) {
    position = value;
    // Noted before the move, so AnchoredPosition doesn't take it for one from outside.
    placedAt = anchorPoint + position;
    Object()->SetLocalPosition({*placedAt, Object()->LocalPosition().z});
}

void RectLayout::SetSize(Vec2 value) {
    size = value;
    Refresh();
}

void RectLayout::SetAnchor(::Anchor value) {
    anchor = value;
    Refresh();
}

void RectLayout::SetPivot(Vec2 value) {
    pivot = value;
    Refresh();
}

void RectLayout::Refresh() { LayOut(FrameOf(*Object()), false); }

void RectLayout::OnCreated() {
    // A value in `placedAt` means that a layout from above has already reached this object.
    if (!placedAt) LayOut(FrameOf(*Object()), true);
}

// Inactive objects follow their parent's size too, since they serve as markers, but nothing in them is measured.
void RectLayout::LayOut(const std::optional<Rect>& frame, bool includeInactive) {
    const Rect before = area;
    Place(frame);
    if (area.Size() != before.Size()) OnSizeChanged();
    // Inactive children are skipped only while this area is unchanged, since otherwise theirs
    // would be out of date.
    LayOutChildren(*Object(), area, includeInactive || area != before);
}

void RectLayout::LayOutChildren(const SceneObject& parent, Rect frame, bool includeInactive) {
    if (parent.ChildCount() == 0) return;
    auto* stack = parent.Get<StackLayout>();
    const bool isStacked = stack && stack->IsEnabled();
    if (isStacked && parent.IsActiveInHierarchy()) stack->Arrange(frame);

    for (int i = 0; i < parent.ChildCount(); ++i) {
        const SceneObject& child = *parent.Child(i);
        if (!child.IsActiveSelf() && !includeInactive) continue;
        if (auto* rect = child.Get<RectLayout>()) {
            // A slot left from a stack that is gone or disabled would override the anchors in
            // Place.
            if (!isStacked) rect->slot.reset();
            rect->LayOut(frame, includeInactive);
        } else {
            // A child without a RectLayout passes the same frame through to those below it.
            LayOutChildren(child, frame, includeInactive);
        }
    }
}

void RectLayout::Place(const std::optional<Rect>& frame) {
    const Rect span = margin.Shrink(slot ? *slot : AnchoredSpan(frame.value_or(Rect{})));
    Vec2 extent = span.Size();
    if (!slot) {
        // `size` is added to the span: a span of 400 with -40 gives 360, and an empty span gives
        // `size` itself. Width comes first because the fitted height depends on it. In a slot,
        // neither size nor fit counts.
        extent.x = FittedWidth(extent.x + size.x);
        extent.y = FittedHeight(extent.y + size.y, extent.x);
    }
    // An extent of 200 with the pivot at 0.25 runs from -50 to 150.
    area = {-extent * Pivot(), extent * (1.0f - Pivot())};

    const Vec2 newAnchorPoint = span.min + span.Size() * Pivot();
    // AnchoredPosition must still see the old anchor point, or a move from outside would be
    // measured from the wrong place. Under a new parent the old point means nothing, so the new
    // one goes in first.
    if (placedUnder != Object()->Parent()) anchorPoint = newAnchorPoint;
    position = AnchoredPosition();
    anchorPoint = newAnchorPoint;
    placedUnder = Object()->Parent();

    const Vec2 local = Object()->LocalPosition();
    placedAt = local;
    if (frame && local != anchorPoint + position) SetAnchoredPosition(position);
}

Rect RectLayout::AnchoredSpan(Rect frame) const {
    if (const Canvas* canvas = safeArea ? Object()->GetInParents<Canvas>() : nullptr) {
        // The screen's insets are in pixels and the frame is in canvas units: 90 pixels at a scale
        // factor of 3 take off 30. This fits a frame that reaches the screen's edges.
        frame.min += Screen::SafeArea().min / canvas->ScaleFactor();
        frame.max -= (Screen::Size() - Screen::SafeArea().max) / canvas->ScaleFactor();
    }
    return {frame.min + frame.Size() * anchor.min, frame.min + frame.Size() * anchor.max};
}

bool RectLayout::Fits(int axis) const { return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height); }

// Null for an inactive object, so its content isn't measured and the fitted size falls back to
// `least`.
Measurable* RectLayout::ContentToFit(int axis) const {
    return Fits(axis) && Object()->IsActiveInHierarchy() ? Object()->Get<Measurable>() : nullptr;
}

float RectLayout::FittedWidth(float least) const {
    Measurable* content = ContentToFit(0);
    return content ? Limit(content->PreferredWidth(maxSize.x), least, maxSize.x) : least;
}

float RectLayout::FittedHeight(float least, float width) const {
    Measurable* content = ContentToFit(1);
    return content ? Limit(content->PreferredHeight(width), least, maxSize.y) : least;
}
