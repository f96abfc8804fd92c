#pragma once

#include <array>
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Typesetter.h"

// Turns rounded boxes and glyphs into vertices for shaders/Interface.glsl. All that has no texture of its own shares
// the glyph atlas, and so one draw call, but for the middle of large boxes.
class UIPainter {
public:
    struct Box {
        Rect area;
        Brush brush;
        Vec4 radius;          // top left, top right, bottom right, bottom left
        float thickness = 0;  // above 0: only a band inside the outline
        float glowSize = 0;   // above 0: only a glow around the outline
        float sweep = 1;      // the part that is shown, clockwise from the top
        const Texture* texture = nullptr;
        Rect textureArea;  // where all of the texture would lie
    };
    struct Glyph {
        GlyphId id;
        Vec2 origin;
        float size;  // of an em
        Color color;
        float swell = 0;  // ems by which the outline moves outwards
        float blur = 0;   // ems
    };

    // `sortPoint` places all that it draws among the things of the world; on the screen there is none.
    UIPainter(DrawList& list, const DrawStyle& style, const std::optional<Vec3>& sortPoint);

    // Sets the space and the look of what follows. False when nothing of it could be seen.
    bool Begin(const Mat4& pose, float alpha = 1, float highlight = 0, const std::optional<Rect>& clip = {});

    void Draw(const Box& box);
    void Draw(const Glyph& glyph);
    // A plain rectangle in a material of its own, which must live until the frame is drawn.
    void Draw(Rect area, const Material& material, Color color);

private:
    using Quad = std::array<Vertex, 4>;

    Quad PartOf(const Box& box, Rect part, Vec2 side, float radius) const;
    Color Shade(Color color) const;
    void Emit(Quad quad, const Texture* texture);
    void EmitClipped(const Quad& quad);

    DrawList& list;
    DrawStyle style;
    Vec3 sortPoint;
    bool isOnScreen;

    Mat4 pose;
    float alpha = 1;
    float highlight = 0;
    std::optional<Rect> clip;
    float pixel = 1;  // its width in the space of `pose`
};
