#pragma once

#include <array>
#include <optional>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

struct Node;

// Where a rectangle holds on to its parent's, in fractions of that from the bottom left. In content it is [x, y],
// [minX, minY, maxX, maxY] or a name: Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight;
// Fill; TopEdge, BottomEdge, LeftEdge, RightEdge (stretched along that edge); Wide, Tall (through the centre).
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchor FromNode(const Node& node);
};

// Room along the four sides. In content: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static Insets FromNode(const Node& node);
    Rect Shrink(Rect area) const { return {area.min + Vec2(left, bottom), area.max - Vec2(right, top)}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
};

// Which sides of a rectangle take their length from what it holds.
enum class Fit { None, Width, Height, Both };
ENUM_NAMES(Fit, None, Width, Height, Both)

// A component that knows how much room it would like.
class Measurable {
public:
    // `most` is the width that the content will be given at most, 0 for any; a text that wraps there may need less.
    virtual float PreferredWidth(float most) = 0;
    virtual float PreferredHeight(float width) = 0;

protected:
    virtual ~Measurable() = default;
};

// Gives its object a rectangle within its parent's. An object without one shares its parent's rectangle. Lengths are
// canvas units, +y up.
//
//     RectLayout: {anchor: TopRight, position: [-24, -24], size: [72, 72]}
//     RectLayout: {anchor: Fill, margin: [32, 16]}
//     RectLayout: {size: [560, 0], fit: Height, maxSize: [0, 640]}
//
//     anchor     Center unless given
//     pivot      the point, in fractions of the rectangle, that it turns and scales about; follows the anchor
//     position   of the pivot, from the anchor. It takes the place of the object's own x and y
//     size       added to what the anchor spans
//     margin     taken off the sides
//     fit        Width, Height or Both: measure the object's Text or StackLayout, with `size` as the least...
//     maxSize    ...and this as the most; 0 for no limit
//     safeArea   true, under a full-screen parent: keep clear of notches
//     grow       in a StackLayout: its share of the spare length
//     free       true: a StackLayout leaves it alone
//
// The object's local position is the pivot's place and may be set or tweened as usual: the anchored position follows.
// Rotation and scale are the object's own and do not affect layout.
class RectLayout : public Component {
public:
    Event<> OnSizeChanged;

    // The rectangle that the object's graphics fill, in its own space.
    static Rect AreaOf(const SceneObject* object);

    void Declare(Fields& fields) override;

    // In the object's own space, so the pivot is at (0, 0).
    Rect Area() const { return area; }
    // Bottom left, top left, top right, bottom right. On a Canvas the world's units are the screen's pixels.
    std::array<Vec3, 4> WorldCorners() const;

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    // As authored; Area() has the outcome.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);
    ::Anchor Anchor() const { return anchor; }
    void SetAnchor(::Anchor value);
    Vec2 Pivot() const { return pivot.value_or((anchor.min + anchor.max) * 0.5f); }
    void SetPivot(Vec2 value);

    // Lays out this rectangle and all below it now. Canvases do so for what is active in every frame.
    void Refresh();

protected:
    void OnCreated() override;
    // Places the object within `frame`, its parent's rectangle if there is one.
    virtual void Place(const std::optional<Rect>& frame);
    void SetArea(Rect value) { area = value; }

private:
    friend class StackLayout;

    static void LayOutChildren(const SceneObject& parent, Rect frame, bool includeInactive);
    void LayOut(const std::optional<Rect>& frame, bool includeInactive);
    Rect AnchoredSpan(Rect frame) const;
    bool Fits(int axis) const;
    Measurable* ContentToFit(int axis) const;
    // `least` is the length without fitting.
    float FittedWidth(float least) const;
    float FittedHeight(float least, float width) const;

    ::Anchor anchor;
    std::optional<Vec2> pivot;
    Vec2 position;
    Vec2 size;
    Insets margin;
    Fit fit = Fit::None;
    Vec2 maxSize;
    bool safeArea = false;
    float grow = 0;
    bool free = false;

    Rect area;
    std::optional<Rect> slot;                  // given by the parent's StackLayout, in place of anchor and size
    Vec2 anchorPoint;                          // in the parent's space
    std::optional<Vec2> placedAt;              // the local position as last set here; any other was set from outside
    const SceneObject* placedUnder = nullptr;  // only ever compared
};
