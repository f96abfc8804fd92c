#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

// Display is the game's own face and Plain a neutral one for small print. Both fall back to faces for other scripts.
enum class FontFace { Display, Plain, Icons };
ENUM_NAMES(FontFace, Display, Plain, Icons)

enum class FontWeight { Light, Regular, Medium, SemiBold, Bold };
ENUM_NAMES(FontWeight, Light, Regular, Medium, SemiBold, Bold)

enum class TextAlign { Left, Center, Right };
ENUM_NAMES(TextAlign, Left, Center, Right)

// All that decides where glyphs go. Lengths are in ems, so one result serves every font size and every screen.
struct TextFormat {
    FontFace face = FontFace::Display;
    FontWeight weight = FontWeight::SemiBold;
    TextAlign align = TextAlign::Center;  // of the lines among themselves; mirrored for right-to-left lines
    float letterSpacing = 0;
    float lineHeight = 1.25f;
    float wrapWidth = 0;      // 0: lines end only at line breaks
    bool breakWords = false;  // a word wider than wrapWidth is split instead of sticking out
    float markupSize = 0;     // the size that <size=N> is compared with; 0: tags are not read

    bool operator==(const TextFormat&) const = default;
};

using GlyphId = uint32_t;

// A text laid out. Ems, +y up, with the origin at the top left of the block.
struct ShapedText {
    struct Glyph {
        GlyphId id;
        Vec2 origin;  // on the baseline
        float scale;
        int character;  // its place in reading order
        std::optional<Color> color;
    };
    struct Mark {
        Rect area;
        Color color;
    };

    std::string plain;  // without markup
    std::vector<Glyph> glyphs;
    std::vector<Mark> marks;
    Vec2 size;
    int characterCount = 0;
    bool hasMissingGlyphs = false;
};

// How much of each pixel a glyph covers, top row first.
struct GlyphCoverage {
    int width = 0;
    int height = 0;
    Vec2 topLeft;  // pixels from the glyph's origin, +y up
    std::vector<uint8_t> pixels;
};

// Lays out text in any of the game's scripts. It knows only the fonts that the game names, so it starts quickly and
// gives the same result on every machine. Results are remembered: asking again allocates nothing.
class Typesetter {
public:
    // The language of the texts to come, as a tag such as "ja": it chooses the forms of Chinese characters, and the
    // words or phrases between which a Chinese or Japanese line may end. English to begin with. `unbrokenWords` are
    // words of those texts that a Chinese or Japanese line never splits, though the dictionary that finds the words
    // does not know them, such as names.
    static void SetLanguage(std::string_view tag, std::vector<std::string> unbrokenWords = {});

    static std::shared_ptr<const ShapedText> Shape(std::string_view text, const TextFormat& format);

    // The glyph of the icon font with that name, such as "settings". It fills the em square above its origin.
    static std::optional<GlyphId> FindIcon(std::string_view name);

    // Leaves `margin` empty pixels on each side. Blank glyphs give an empty picture.
    static GlyphCoverage Rasterize(GlyphId glyph, int pixelsPerEm, int margin);
};
