// Planet rings, as strips that run from the inner edge to the outer.

#include <fmt/core.h>

#include "Catalogue.h"
#include "Noise.h"
#include "Planets.h"

namespace {

// Positions run from 0 at the inner edge to 1 at the outer. A style without lines keeps a black
// line colour and gives no emission.
struct RingStyle {
    uint32_t inner, outer;
    std::vector<vec2> bands;   // where each dusty band begins and ends
    std::vector<float> lines;  // where the glowing lines lie
    uint32_t lineColour = 0;
};

// The order sets the file numbers and the noise seeds, so a style put in the middle changes the
// rings after it.
const RingStyle Styles[] = {
    {0x9c8460, 0xf0dcb0, {{0.04f, 0.6f}, {0.66f, 0.88f}, {0.9f, 0.96f}}},
    {0x6c9cd0, 0xe4f4ff, {{0.1f, 0.32f}, {0.36f, 0.8f}, {0.88f, 0.92f}}},
    {0x70707a, 0xc8c4c0, {{0.25f, 0.33f}, {0.42f, 0.62f}, {0.72f, 0.77f}}},
    {0x8058e0, 0x98ecff, {{0.08f, 0.42f}, {0.52f, 0.9f}}, {0.47f}, 0x90e0ff},
    {0xc04818, 0x503030, {{0.05f, 0.5f}, {0.56f, 0.92f}}, {0.1f, 0.27f, 0.53f}, 0xff7020},
    {0x24487c, 0x5890c0, {{0.3f, 0.62f}}, {0.28f, 0.64f, 0.8f}, 0x40d0ff},
    {0x8c8478, 0xe0dcd4, {{0.2f, 0.4f}, {0.5f, 0.7f}}, {0.45f, 0.78f}, 0xffa038},
    {0x286858, 0xb0d860, {{0.06f, 0.28f}, {0.33f, 0.68f}, {0.76f, 0.94f}}, {0.72f}, 0x90ff50},
    {0x8038a0, 0xffb8c0, {{0.04f, 0.74f}, {0.8f, 0.95f}}},
    {0xb06038, 0xf0c088, {{0.1f, 0.2f}, {0.26f, 0.46f}, {0.52f, 0.6f}, {0.66f, 0.9f}}},
    {0x38a8a8, 0xf0e0a0, {{0.14f, 0.24f}, {0.55f, 0.84f}}, {0.34f, 0.44f}, 0xc0fff0},
};

// The number must be from 1 to 11, the count of styles. Each line is a narrow core in a wider,
// faint halo; the two add up to 1.25 at its centre, hence the clamp.
vec3 RingEmission(int number, float across) {
    const RingStyle& style = Styles[number - 1];
    float strength = 0;
    for (float line : style.lines) strength += Bell(across - line, 0.011f) + 0.25f * Bell(across - line, 0.04f);
    return Rgb(style.lineColour) * Saturate(strength);
}

}  // namespace

vec4 RingColour(int number, float across) {
    const RingStyle& style = Styles[number - 1];
    // Varies only across the strip, so the grooves become circles around the planet.
    const float grooves = Fractal({across * 14, 0.3f, 0.6f}, number * 7, 4, 0.7f);
    float cover = 0;
    // The band from 0.04 to 0.6 is at full cover between 0.07 and 0.585.
    for (vec2 band : style.bands) cover += Ramp(band.x, band.x + 0.03f, across) * Ramp(band.y, band.y - 0.015f, across);

    const vec3 dust =
        mix(Rgb(style.inner), Rgb(style.outer), Saturate(across + 0.7f * grooves)) * (0.95f + 0.3f * grooves);
    const vec3 light = RingEmission(number, across);
    // Every line colour in use has one channel at full, so the brightest channel gives back the
    // line's strength.
    const float line = std::max({light.r, light.g, light.b});
    // Taking the larger lets a line show even in a gap between bands, as at 0.47 in the fourth
    // style.
    return {mix(dust, Rgb(style.lineColour), line), std::max(cover * Saturate(0.68f + 0.7f * grooves), line)};
}

void AddRings(Catalogue& catalogue) {
    for (int number = 1; number <= std::ssize(Styles); ++number) {
        catalogue.push_back({fmt::format("textures/rings/ring_{:02}", number), [number](const std::string& path) {
                                 const auto emission = [&](vec2 uv) { return vec4(RingEmission(number, uv.x), 1); };
                                 // Nothing depends on uv.y, so a few rows are enough.
                                 Image(512, 4, [&](vec2 uv) { return RingColour(number, uv.x); }).SavePng(path);
                                 Image(512, 4, emission).SavePng(path + "_emission");
                             }});
    }
}
