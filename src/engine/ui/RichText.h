#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// A text with its markup taken out. The tags are <b>, <color=#rrggbb[aa]>, <size=N> or <size=N%>, and <mark>,
// <mark=#rrggbbaa> or <mark color="#rrggbb">, which puts a box behind the words. A tag left open lasts to the end.
// Whatever else stands in angle brackets is shown as written, and invalid UTF-8 becomes U+FFFD.
struct RichText {
    struct Style {
        bool bold = false;
        float sizeFactor = 1;  // of the text's own size
        std::optional<Color> color;
        std::optional<Color> mark;
    };
    struct Span {
        size_t begin = 0;  // bytes of `plain`
        size_t end = 0;
        Style style;
    };

    std::string plain;
    std::vector<Span> spans;  // in order, covering all of `plain`

    // `baseSize` is the size that <size=N> is compared with.
    static RichText Parse(std::string_view markup, float baseSize);
    static RichText Verbatim(std::string_view text);

    const Style& StyleAt(size_t byte) const;
};
