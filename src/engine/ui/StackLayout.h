#pragma once

#include <vector>

#include "engine/ui/RectLayout.h"

enum class StackDirection { Column, Row };
ENUM_NAMES(StackDirection, Column, Row)

// Start is the top of a column and the left of a row.
enum class StackAlign { Start, Center, End, Stretch };
ENUM_NAMES(StackAlign, Start, Center, End, Stretch)

// Lines up the active children that have a RectLayout, and closes the gap when one is deactivated. A child's anchor is
// not used; its `size` or `fit` and its `grow` give its length, its `margin` keeps room around it, and its `position`
// moves it off its place. Children that fit their content give way when a stack is too short for them all.
//
//     StackLayout: {direction: Row, spacing: 16, padding: [32, 24], align: Center, crossAlign: Stretch}
//
// `align` places the line as a whole, where Stretch spreads the children out; `crossAlign` places each child across it.
// Both are Center unless given.
class StackLayout final : public Component, public Measurable {
public:
    void Declare(Fields& fields) override;

    float PreferredWidth(float most) override;
    float PreferredHeight(float width) override;

private:
    friend class RectLayout;

    // A child with its size, margin included.
    struct Item {
        RectLayout* rect;
        Vec2 size;
    };

    void Arrange(Rect area);
    void MeasureWidths();
    void MeasureHeights(float innerWidth);
    // Grows, stretches or squeezes the items along one axis.
    void FitInto(int axis, float length);
    float Extent(int axis) const;
    int MainAxis() const { return direction == StackDirection::Row ? 0 : 1; }

    StackDirection direction = StackDirection::Column;
    float spacing = 0;
    Insets padding;
    StackAlign align = StackAlign::Center;
    StackAlign crossAlign = StackAlign::Center;

    std::vector<Item> items;  // as last measured
};
