/*
 * Reads a brush from content in one of three forms and blends its two colours along its direction.
 */
#include "engine/ui/Brush.h"

#include "engine/content/Fields.h"

Brush Brush::FromNode(const Node& node) {
    Brush brush;
    if (node.IsMap()) {
        float angle = 0;
        Fields fields;
        fields.Required("from", brush.from);
        fields.Required("to", brush.to);
        fields.Add("angle", angle);
        fields.Load(node, {});
        brush.direction = {std::cos(Math::Radians(angle)), std::sin(Math::Radians(angle))};
    } else if (node.IsList() && node.Elements().size() == 2) {
        brush.from = ReadValue<Color>(node.Elements()[0]);
        brush.to = ReadValue<Color>(node.Elements()[1]);
    } else {
        brush = ReadValue<Color>(node);
    }
    return brush;
}

Color Brush::At(Vec2 offset) const {
    const float length = std::abs(direction.x) + std::abs(direction.y);
    // Dividing by this length makes the outermost corners hit the ends exactly: at 45 degrees,
    // offset (0.5, 0.5) gives 0.5 + 0.707 / 1.414 = 1.
    return Math::Lerp(from, to, 0.5f + glm::dot(offset, direction) / length);
}
