#pragma once

#include "engine/core/Math.h"

struct Node;

// A colour or a straight gradient. In content: a colour, [top, bottom], or {from: a, to: b, angle: 0}, where 0 runs to
// the right and 90 upwards.
struct Brush {
    Color from;
    Color to;
    Vec2 direction{0, -1};

    Brush(Color color = Color::White) : from(color), to(color) {}
    static Brush FromNode(const Node& node);

    bool IsVisible() const { return from.a > 0 || to.a > 0; }
    // `offset` runs from -0.5 to 0.5 across the painted rectangle.
    Color At(Vec2 offset) const;
};
