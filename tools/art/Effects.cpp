// Textures for particles and lines. Most are white shapes that a material tints; each is described by its opacity
// over a square from (-1, -1) to (1, 1).

#include <stb_perlin.h>

#include "Catalogue.h"
#include "Image.h"
#include "Noise.h"

namespace {

// Reaches exactly 0 before the border, so that a quad's outline never shows.
float RoundFade(vec2 p) { return Ramp(0.98f, 0.6f, length(p)); }

// Narrows and dims from the centre to nothing at |along| = 1, so rays need no RoundFade. Halfway
// out the taper is 0.5: a quarter of the strength and 0.85 of `width`.
float Ray(float along, float across, float width) {
    const float taper = Saturate(1 - std::abs(along));
    return taper * taper * Bell(across, width * (0.35f + taper));
}

float Glow(vec2 p) { return (0.6f * Bell(length(p), 0.24f) + 0.4f * Bell(length(p), 0.55f)) * RoundFade(p); }

// Clear up to 0.35 from the centre and full from 1.25, which only the corners reach, as they lie
// at 1.41.
float Vignette(vec2 p) { return Ramp(0.35f, 1.25f, length(p)); }

float Spark(vec2 p) {
    const float rays = Ray(p.x, p.y, 0.06f) + Ray(p.y, p.x, 0.06f);
    // The sum passes 1 around the centre; saving clamps it, which gives a solid core.
    return (1.3f * Bell(length(p), 0.2f) + 0.25f * Bell(length(p), 0.5f) + 0.5f * rays) * RoundFade(p);
}

float Streak(vec2 p) {
    // The head is at +x: opacity climbs slowly from x = -1 to 0.7, then drops to nothing by 0.98.
    const float body = Ramp(-1, 0.7f, p.x) * Ramp(0.98f, 0.7f, p.x);
    return body * (Bell(p.y, 0.08f + 0.2f * body) + 0.3f * Bell(p.y, 0.5f)) * Ramp(0.95f, 0.6f, std::abs(p.y));
}

float ShockRing(vec2 p) {
    constexpr float Front = 0.86f;
    const float radius = length(p);
    // Sampling by direction rather than by angle leaves no seam. The direction is undefined at the
    // very centre, which 2 by 2 samples in a picture of even size never hit.
    const float streaks = 0.7f + Fractal(vec3(normalize(p) * 7.0f, radius * 1.5f), 3, 3);
    const float wake = std::exp((radius - Front) * 8) * Ramp(Front + 0.02f, Front - 0.01f, radius) * streaks;
    return (Bell(radius - Front, 0.018f) + 0.25f * Bell(radius - Front, 0.06f) + 0.6f * wake) *
           Ramp(0.99f, 0.92f, radius);
}

float Smoke(vec2 p) {
    const float billows = Fractal(Warp(vec3(p * 2.2f, 0.4f), 5, 0.5f), 9, 5, 0.55f);
    return Ramp(0.95f, 0.05f, length(p) - 0.4f * billows) * (0.72f + 0.6f * billows) * RoundFade(p);
}

float Flare(vec2 p) {
    // Turns the axes by 45 degrees and stretches them by 1.35 * 1.41 = 1.91, so the diagonal rays
    // end 0.52 from the centre.
    const vec2 slant = vec2(p.x + p.y, p.x - p.y) * 1.35f;
    const float rays = Ray(p.x, p.y, 0.022f) + Ray(p.y, p.x, 0.022f) +
                       0.5f * (Ray(slant.x, slant.y, 0.03f) + Ray(slant.y, slant.x, 0.03f));
    return rays + (Bell(length(p), 0.09f) + 0.75f * std::exp(-length(p) * 5.5f)) * RoundFade(p);
}

float Beam(vec2 p) { return (Bell(p.y, 0.16f) + 0.35f * Bell(p.y, 0.5f)) * Ramp(0.95f, 0.6f, std::abs(p.y)); }

float Dash(vec2 p) {
    // Distance to a bar along the x axis; x counts double because the picture is twice as wide as
    // high, which keeps the ends round. The halo ends at x = 0.45 + 0.95 / 2 = 0.925, so repeated
    // dashes stay apart.
    const float distance = length(vec2(std::max(std::abs(p.x) - 0.45f, 0.0f) * 2, p.y));
    return Ramp(0.34f, 0.24f, distance) + 0.35f * Ramp(0.95f, 0.1f, distance);
}

float Chevron(vec2 p) {
    // Negative inside: the first term is a V with its tip toward +x, and max cuts its arms at |y|
    // = 0.66.
    const float distance = std::max(std::abs(p.x - 0.3f + 0.8f * std::abs(p.y)) - 0.17f, std::abs(p.y) - 0.66f);
    return Ramp(0.05f, -0.02f, distance) + 0.35f * Ramp(0.3f, 0, distance);
}

vec4 TilingNoise(vec2 uv) {
    float sum = 0.5f;
    for (int period = 4; period <= 64; period *= 2) {
        const vec2 p = uv * float(period);
        // Each octave spans exactly `period` noise cells and wraps there, so opposite edges match;
        // the library wants such wraps to be powers of two.
        sum += 2.6f / period * stb_perlin_noise3_seed(p.x, p.y, 0.37f, period, period, 0, period);
    }
    return {vec3(sum), 1};
}

// A whirlpool of light: spiral arms that run from a bright rim into a dark throat.
vec4 Portal(vec2 uv) {
    constexpr float Rim = 0.8f;
    const vec2 p = uv * 2.0f - 1.0f;
    const float radius = length(p);
    // The logarithm winds the arms tighter toward the centre, and 0.04 keeps it finite there.
    const float angle = std::atan2(p.y, p.x) + 2.6f * std::log(radius + 0.04f);
    const float arms = Ridges(vec3(1.5f * std::cos(angle), 1.5f * std::sin(angle), radius * 1.6f), 12, 5);
    const float rim = Bell(radius - Rim + 0.04f * (arms - 0.5f), 0.03f);
    const float halo = Bell(radius - Rim, 0.11f) * (0.3f + arms);
    const float inside = Ramp(Rim + 0.04f, Rim - 0.04f, radius);
    const float swirl = inside * arms * arms * (0.5f + 3 * radius) * Ramp(0.02f, 0.3f, radius);
    const vec3 light = Gradient({0x5a20d0, 0x4a48ff, 0x2f9cff, 0x40d8ff}, radius) * (swirl + 1.8f * halo + 0.25f) +
                       Rgb(0xc8f0ff) * (2.2f * rim + 3 * Bell(radius, 0.06f));
    return {Expose(light), Saturate(0.92f * inside + halo + rim) * Ramp(0.99f, 0.88f, radius)};
}

}  // namespace

void AddEffects(Catalogue& catalogue) {
    const auto addPicture = [&](const std::string& name, int width, int height, const Image::Painter& painter) {
        catalogue.push_back({"textures/effects/" + name,
                             [=](const std::string& path) { Image(width, height, painter, 2).SavePng(path); }});
    };
    const auto addShape = [&](const std::string& name, int width, int height, float (*opacity)(vec2)) {
        addPicture(name, width, height, [=](vec2 uv) { return vec4(1, 1, 1, opacity(uv * 2.0f - 1.0f)); });
    };
    addShape("glow", 128, 128, Glow);
    addShape("spark", 64, 64, Spark);
    addShape("streak", 128, 32, Streak);
    addShape("shock_ring", 256, 256, ShockRing);
    addShape("smoke", 128, 128, Smoke);
    addShape("flare", 256, 256, Flare);
    addShape("vignette", 128, 128, Vignette);
    addShape("line_beam", 8, 64, Beam);
    addShape("line_dashed", 128, 64, Dash);
    addShape("line_chevron", 64, 64, Chevron);
    addPicture("noise", 256, 256, TilingNoise);
    addPicture("portal", 512, 512, Portal);
}
