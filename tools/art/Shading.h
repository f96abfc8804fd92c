#pragma once

// The small vocabulary that every picture is written in. Colours are display (sRGB) values from 0 to 1.

#include <cstdint>
#include <glm/glm.hpp>
#include <initializer_list>
#include <numbers>

using glm::mix;
using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Tau = 2 * Pi;

constexpr vec3 Rgb(uint32_t hex) { return vec3(hex >> 16 & 255, hex >> 8 & 255, hex & 255) / 255.0f; }

inline float Saturate(float value) { return glm::clamp(value, 0.0f, 1.0f); }

// Eases from 0 at `from` to 1 at `to`; either may be the larger.
inline float Ramp(float from, float to, float value) {
    const float t = Saturate((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

// 1 at an offset of 0, falling to about a third at `width`.
inline float Bell(float offset, float width) { return std::exp(-offset * offset / (width * width)); }

// Bends any amount of light into the range 0 to 1, so that bright areas whiten rather than clip.
inline vec3 Expose(vec3 light) { return 1.0f - glm::exp(-light); }

// Blends through evenly spaced colours as `t` goes from 0 to 1.
inline vec3 Gradient(std::initializer_list<uint32_t> colours, float t) {
    const float position = glm::clamp(t, 0.0f, 0.9999f) * (colours.size() - 1);
    const uint32_t* stop = colours.begin() + static_cast<int>(position);
    return mix(Rgb(stop[0]), Rgb(stop[1]), glm::fract(position));
}
