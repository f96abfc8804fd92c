#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/Asset.h"
#include "engine/core/Math.h"

struct Node;

// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseHexColor(std::string_view text);

// The named colours of settings/Palette.yaml. Wherever content gives a colour it may name one of them: `accent`, or
// `accent 40%` for that share of its opacity.
class Palette final : public Asset {
public:
    static std::optional<Color> Find(std::string_view name);

    void Declare(Fields& fields) override;

private:
    struct Swatches {
        std::map<std::string, Color, std::less<>> byName;

        static Swatches FromNode(const Node& node);
    };

    Swatches colors;
};
