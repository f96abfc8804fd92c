#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Typesetter.h"

class Texture;

// One texture with the glyphs and icons drawn so far. It holds each texel's distance from the outline rather than its
// coverage, so a glyph is rendered once and then stays sharp at any size, and outlines and shadows cost nothing more.
class GlyphAtlas {
public:
    static constexpr int Size = 2048;
    static constexpr int TexelsPerEm = 56;
    static constexpr int Spread = 7;  // texels from the outline, inwards and outwards, at which the values end

    struct Entry {
        Rect quad;  // ems from the glyph's origin; empty for a blank glyph
        Rect uv;    // `min` goes with the quad's `min`
    };

    // Adding a glyph to a full atlas starts a new texture, so ask for the texture after the glyph.
    static Entry Find(GlyphId glyph);
    static const Texture* CurrentTexture();
};
