/*
 * Reads a sprite from content and paints it, or a plain shape, through a UIPainter. Paint goes one
 * of two ways: an icon becomes one or two glyph draws, and the rest up to three boxes, from the
 * glow at the back to the edge in front. The boxes are copies of one outline that already carries
 * the partial fill, so they are cut alike.
 */
#include "engine/ui/Image.h"

#include "engine/content/Fields.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIPainter.h"

namespace {

constexpr float IconGlowSwell = 0.02f;  // ems
constexpr float IconGlowBlur = 0.2f;

Brush Tinted(Brush brush, Color tint) {
    brush.from = brush.from * tint;
    brush.to = brush.to * tint;
    return brush;
}

// Both scales are found first; Contain takes the smaller and Cover the larger. A 200 x 100 texture
// in a 100 x 100 area has scales 0.5 and 1, so Contain gives 100 x 50 and Cover 200 x 100, both
// centred.
Rect TextureArea(const Texture& texture, Rect area, ImageScaling scaling) {
    if (scaling == ImageScaling::Stretch) return area;
    const Vec2 size(texture.Width(), texture.Height());
    const Vec2 scales = area.Size() / size;
    const float scale = scaling == ImageScaling::Cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y);
    return {area.Center() - size * scale * 0.5f, area.Center() + size * scale * 0.5f};
}

}  // namespace

Sprite Sprite::FromNode(const Node& node) {
    if (node.IsNull()) return {};
    // A dot means a path, so an icon's name can't have one.
    if (node.Text().find('.') != std::string::npos) return {.texture = Content::Load<Texture>(node.Text(), &node)};

    const std::optional<GlyphId> icon = Typesetter::FindIcon(node.Text());
    if (!icon) node.Reject("the icon font has no icon named '" + node.Text() + "'");
    return {.icon = icon};
}

void Image::Declare(Fields& fields) {
    Graphic::Declare(fields);
    fields.Add("icon", sprite);
    fields.Add("texture", sprite);
    fields.Add("scaling", scaling);
    fields.Add("fill", fill);
    fields.Add("radius", radius);
    fields.Add("round", round);
    fields.Add("thickness", thickness);
    fields.Add("edge", edge);
    fields.Add("edgeWidth", edgeWidth);
    fields.Add("glow", glow);
    fields.Add("glowSize", glowSize);
    fields.Add("fillMode", fillMode);
    fields.Add("fillAmount", fillAmount);
}

void Image::Paint(UIPainter& painter, Rect area) {
    if (sprite.icon)
        PaintIcon(painter, area);
    else
        PaintShape(painter, area);
}

void Image::PaintIcon(UIPainter& painter, Rect area) const {
    const float size = std::min(area.Size().x, area.Size().y);
    if (size <= 0) return;
    const Vec2 origin = area.Center() - size / 2;
    if (glow.IsVisible())
        painter.Draw({*sprite.icon, origin, size, glow.At({}) * Color(), IconGlowSwell, IconGlowBlur});
    painter.Draw({*sprite.icon, origin, size, fill.At({}) * Color()});
}

void Image::PaintShape(UIPainter& painter, Rect area) const {
    const Rect textureArea = sprite.texture ? TextureArea(*sprite.texture, area, scaling) : area;
    // With Contain the box shrinks to the texture, so corners, edge and glow follow the picture
    // and not the empty margins.
    UIPainter::Box outline{.area = scaling == ImageScaling::Contain ? textureArea : area,
                           .radius = round ? Vec4(Math::Infinity) : radius};
    if (fillMode == FillMode::Radial) {
        outline.sweep = fillAmount;
    } else {
        const int axis = fillMode == FillMode::Horizontal ? 0 : 1;
        // Only `max` moves, so the rest stays at the left or the bottom: a width of 200 at 0.25
        // loses 150 and keeps 50. `textureArea` stays whole.
        outline.area.max[axis] -= outline.area.Size()[axis] * (1 - fillAmount);
    }

    UIPainter::Box halo = outline;
    halo.brush = Tinted(glow, Color());
    halo.glowSize = glowSize;
    if (glowSize > 0) painter.Draw(halo);

    UIPainter::Box body = outline;
    body.brush = Tinted(fill, Color());
    body.thickness = thickness;
    body.texture = sprite.texture.get();
    body.textureArea = textureArea;
    painter.Draw(body);

    UIPainter::Box line = outline;
    line.brush = Tinted(edge, Color());
    line.thickness = edgeWidth;
    if (edgeWidth > 0) painter.Draw(line);
}
