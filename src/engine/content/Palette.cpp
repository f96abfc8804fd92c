/*
 * Reads hex colours and looks up named ones in the palette asset. Find splits off an optional
 * percentage, loads the palette and scales the opacity of the colour it finds; Swatches::FromNode
 * fills the map it searches.
 */
#include "engine/content/Palette.h"

#include <charconv>

#include "engine/content/Fields.h"

namespace {

constexpr std::string_view PalettePath = "settings/Palette.yaml";

// The digits must be used up entirely: "4g", an empty text and a number too large for unsigned all
// give nullopt.
std::optional<float> ParseDigits(std::string_view digits, int base) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return static_cast<float>(number);
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    Vec4 parts(1);
    // Size 7 gives three rounds and size 9 four, so "#rrggbb" leaves alpha at its initial 1. "80"
    // becomes 128 / 255, about 0.5.
    for (int i = 0; i < static_cast<int>(text.size()) / 2; ++i) {
        const std::optional<float> byte = ParseDigits(text.substr(1 + 2 * i, 2), 16);
        if (!byte) return std::nullopt;
        parts[i] = *byte / 255;
    }
    return Color{parts.r, parts.g, parts.b, parts.a};
}

std::optional<Color> Palette::Find(std::string_view name) {
    std::optional<float> percent = 100;
    if (const size_t space = name.find(' '); space != std::string_view::npos && name.ends_with('%')) {
        // In "accent 40%" the space is at 6 and the size is 10, so two digits are taken from 7 on.
        percent = ParseDigits(name.substr(space + 1, name.size() - space - 2), 10);
        name = name.substr(0, space);
    }
    if (!percent || !Content::Exists(PalettePath)) return std::nullopt;

    const auto& colors = Content::Load<Palette>(PalettePath)->colors.byName;
    const auto found = colors.find(name);
    if (found == colors.end()) return std::nullopt;
    // The share multiplies the palette's own alpha: 0.5 at 40% gives 0.2. Shares above 100 can
    // raise it, up to 1.
    return found->second.WithAlpha(Math::Clamp01(found->second.a * *percent / 100));
}

void Palette::Declare(Fields& fields) { fields.Add("colors", colors); }

Palette::Swatches Palette::Swatches::FromNode(const Node& node) {
    Swatches swatches;
    for (const Node& entry : node.Entries()) {
        const std::optional<Color> color = ParseHexColor(entry.Text());
        if (!color) entry.Reject("a palette's colours are written as \"#rrggbb\" or \"#rrggbbaa\"");
        swatches.byName[entry.key] = *color;
    }
    return swatches;
}
