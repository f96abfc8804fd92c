/*
 * Draws its randomness from two sources: an integer scrambler, which feeds Hash, RandomDirection
 * and NearestCell, and Perlin noise, which Fractal and Ridges stack in layers and Warp uses to
 * move points. Nothing keeps state, so equal arguments give equal results. Each octave takes the
 * next seed up from the one given.
 */
#include "Noise.h"

#include <stb_perlin.h>

namespace {

// Turns each layer against the last, which hides the noise's lattice.
const glm::mat3 LayerTurn(0.0f, 0.8f, 0.6f, -0.8f, 0.36f, -0.48f, -0.6f, -0.48f, 0.64f);

// The shift moves the origin off the lattice; without it, Perlin noise would be 0 there in every
// layer.
vec3 NextLayer(vec3 point) { return LayerTurn * point * 2.03f + 1.7f; }

uint32_t Scramble(uint32_t bits) {
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    return bits ^ bits >> 16;
}

}  // namespace

// Zero scrambles to zero, hence the constant. Each coordinate is scrambled before the next joins,
// so their order matters. Ten bits per number give steps of 1/1024, and 1 itself is never reached.
vec3 Hash(glm::ivec3 point) {
    const uint32_t bits = Scramble(point.x + Scramble(point.y + Scramble(point.z + 0x9e3779b9u)));
    return vec3(bits & 1023, bits >> 10 & 1023, bits >> 20 & 1023) / 1024.0f;
}

// Equal steps in height cut equal areas from a sphere, so directions don't crowd at the poles.
vec3 RandomDirection(int index, int seed) {
    const float height = 2 * static_cast<float>(Scramble(index + Scramble(seed + 1)) / 4294967296.0) - 1;
    const float angle = Tau * static_cast<float>(Scramble(index + Scramble(~seed)) / 4294967296.0);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

float Noise(vec3 point, int seed) { return stb_perlin_noise3_seed(point.x, point.y, point.z, 0, 0, 0, seed); }

float Fractal(vec3 point, int seed, int octaves, float roughness) {
    float sum = 0;
    float strength = 0.75f;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += strength * Noise(point, seed + octave);
        strength *= roughness;
        point = NextLayer(point);
    }
    return sum;
}

float Ridges(vec3 point, int seed, int octaves) {
    float sum = 0;
    float strength = 0.52f;
    float lastCrest = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        // Crests lie where the noise crosses 0 and are gone once it is 0.625 away.
        const float crest = std::pow(Saturate(1 - 1.6f * std::abs(Noise(point, seed + octave))), 2.0f);
        sum += strength * crest * lastCrest;  // fine ridges grow only on coarse ones
        lastCrest = Saturate(crest * 1.5f);
        strength *= 0.52f;
        point = NextLayer(point);
    }
    return sum;
}

vec3 Warp(vec3 point, int seed, float strength, int octaves) {
    return point + strength * vec3(Fractal(point + 3.1f, seed + 40, octaves), Fractal(point - 7.7f, seed + 50, octaves),
                                   Fractal(point + 11.3f, seed + 60, octaves));
}

Cell NearestCell(vec3 point, int seed) {
    const glm::ivec3 home = glm::floor(point);
    Cell nearest{.offset = vec3(9), .distance = 9};
    Cell second = nearest;
    for (int neighbour = 0; neighbour < 27; ++neighbour) {
        const glm::ivec3 cube = home + glm::ivec3(neighbour % 3, neighbour / 3 % 3, neighbour / 9) - 1;
        const vec3 offset = point - (vec3(cube) + Hash(cube + seed * 131));
        const Cell cell{.offset = offset, .distance = length(offset), .random = Hash(cube - seed * 71 - 500)};
        if (cell.distance < second.distance) second = cell;
        if (second.distance < nearest.distance) std::swap(second, nearest);
    }
    // Distance to the plane halfway between the two sites: on the line between them, 0.2 from one
    // and 0.8 from the other, it is 0.3.
    nearest.edge = dot(0.5f * (nearest.offset + second.offset), normalize(second.offset - nearest.offset));
    return nearest;
}
