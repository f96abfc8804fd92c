#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"

struct Node;

// A colour that changes from time 0 to time 1. Colour and opacity have keys of their own; without keys they are white
// and opaque. It holds no memory of its own, so one can be built in every frame. In content:
//
//     color: "#ff8000"                                     # one colour
//     color: ["#ffffff", "#ff800000"]                      # colours spread evenly, with their opacity
//     color: [[0, "#ffffff"], [0.2, [2, 1, 0]], [1, "#00000000"]]
//     color: {fixed: [[0.5, "#ff0000"], [1, "#0000ff"]]}   # without blending
class Gradient {
public:
    enum class Mode {
        Blended,
        Fixed,  // the value of the first key at or after the time
    };
    struct ColorKey {
        float time = 0;
        Color value;  // its opacity is not used
    };
    struct AlphaKey {
        float time;
        float value;
    };

    static constexpr int MaxKeys = 8;  // of each kind

    Gradient() = default;
    explicit Gradient(Mode mode) : mode(mode) {}
    explicit Gradient(Color color) { AddColor(0, color).AddAlpha(0, color.a); }

    static Gradient FromNode(const Node& node);

    // Keys of the same time keep the order in which they were added.
    Gradient& AddColor(float time, Color color);
    Gradient& AddAlpha(float time, float alpha);

    Color Evaluate(float time) const;

    bool IsFixed() const { return mode == Mode::Fixed; }
    std::span<const ColorKey> ColorKeys() const { return {colorKeys.data(), colorCount}; }
    std::span<const AlphaKey> AlphaKeys() const { return {alphaKeys.data(), alphaCount}; }

private:
    Mode mode = Mode::Blended;
    size_t colorCount = 0;
    size_t alphaCount = 0;
    std::array<ColorKey, MaxKeys> colorKeys{};
    std::array<AlphaKey, MaxKeys> alphaKeys{};
};
