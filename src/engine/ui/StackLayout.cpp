/*
 * Measures the children of a stack and gives each its slot. Widths come first, are fitted to the
 * room there is, and only then heights, since a wrapped text's height depends on its width. All
 * steps share `items`, which MeasureWidths refills, so Extent and FitInto are only meaningful
 * after a measurement. Arrange runs the whole chain and writes the slots.
 */
#include "engine/ui/StackLayout.h"

#include "engine/content/Fields.h"

namespace {

// How much of the spare room lies before something that is so aligned.
float LeadingShare(StackAlign align) { return align == StackAlign::Center ? 0.5f : align == StackAlign::End ? 1 : 0; }

}  // namespace

void StackLayout::Declare(Fields& fields) {
    fields.Add("direction", direction);
    fields.Add("spacing", spacing);
    fields.Add("padding", padding);
    fields.Add("align", align);
    fields.Add("crossAlign", crossAlign);
}

float StackLayout::PreferredWidth(float) {  // the items have limits of their own
    MeasureWidths();
    return Extent(0) + padding.Total().x;
}

float StackLayout::PreferredHeight(float width) {
    MeasureHeights(width - padding.Total().x);
    return Extent(1) + padding.Total().y;
}

void StackLayout::Arrange(Rect area) {
    const Rect inner = padding.Shrink(area);
    MeasureHeights(inner.Size().x);
    FitInto(1, inner.Size().y);

    const int main = MainAxis();
    const int cross = 1 - main;
    // Zero once growing items have taken the rest; negative when the line is too long, so that a
    // centred one sticks out equally at both ends.
    const float spare = inner.Size()[main] - Extent(main);
    const bool spreads = align == StackAlign::Stretch && items.size() > 1;
    const float gap = spacing + (spreads ? std::max(0.0f, spare) / float(items.size() - 1) : 0);

    Vec2 offset;  // from the top left corner, +y down
    offset[main] = spare * LeadingShare(align);
    for (const Item& item : items) {
        offset[cross] = (inner.Size()[cross] - item.size[cross]) * LeadingShare(crossAlign);
        // The corner is the bottom left with +y up: from a top of 100, an offset of 20 and a
        // height of 30 put it at 50.
        const Vec2 corner(inner.min.x + offset.x, inner.max.y - offset.y - item.size.y);
        item.rect->slot = {corner, corner + item.size};
        offset[main] += item.size[main] + gap;
    }
}

void StackLayout::MeasureWidths() {
    items.clear();
    for (const auto& child : Object()->Children()) {
        RectLayout* rect = child->IsActiveSelf() ? child->Get<RectLayout>() : nullptr;
        if (rect && !rect->free) items.push_back({rect, {rect->FittedWidth(rect->size.x) + rect->margin.Total().x, 0}});
    }
}

void StackLayout::MeasureHeights(float innerWidth) {
    MeasureWidths();
    FitInto(0, innerWidth);
    // Content is measured without the margin, which is then added back to the item.
    for (auto& [rect, size] : items)
        size.y = rect->FittedHeight(rect->size.y, size.x - rect->margin.Total().x) + rect->margin.Total().y;
}

void StackLayout::FitInto(int axis, float length) {
    if (axis != MainAxis()) {
        for (auto& [rect, size] : items)
            if (crossAlign == StackAlign::Stretch || (rect->Fits(axis) && size[axis] > length)) size[axis] = length;
        return;
    }

    const float spare = length - Extent(axis);
    auto weightOf = [&](const Item& item) {
        // Spare room is shared by `grow`, a shortage by length: fitted items of 300 and 100 that
        // are 100 too long together lose 75 and 25.
        return spare >= 0 ? item.rect->grow : item.rect->Fits(axis) ? item.size[axis] : 0;
    };
    float total = 0;
    for (const Item& item : items) total += weightOf(item);
    if (total <= 0) return;
    // Fixed items alone may exceed the length, which would push fitted ones below zero.
    for (Item& item : items) item.size[axis] = std::max(0.0f, item.size[axis] + spare * weightOf(item) / total);
}

float StackLayout::Extent(int axis) const {
    float extent = 0;
    for (const Item& item : items)
        extent = axis == MainAxis() ? extent + item.size[axis] : std::max(extent, item.size[axis]);
    // Without the check for no items, the unsigned count minus one would wrap around.
    return axis == MainAxis() && !items.empty() ? extent + spacing * float(items.size() - 1) : extent;
}
