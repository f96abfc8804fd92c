// Asteroids and the shards of dead planets.

#include <algorithm>
#include <functional>

#include "Craft.h"
#include "Noise.h"

namespace {

using Corners = std::array<vec3, 3>;

// The faces of an icosahedron on the unit sphere: 20, or 80 once divided.
std::vector<Corners> SphereFaces(Detail detail) {
    const auto ringPoint = [](int step) {
        return normalize(vec3(std::cos(step * Tau / 10), step % 2 ? -0.5f : 0.5f, std::sin(step * Tau / 10)));
    };
    std::vector<Corners> faces;
    const auto divide = [&](vec3 a, vec3 b, vec3 c) {
        if (detail == Detail::Far) return faces.push_back({a, b, c});
        const vec3 ab = normalize(a + b), bc = normalize(b + c), ca = normalize(c + a);
        faces.insert(faces.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
    };
    for (int step = 0; step < 10; ++step) {
        const vec3 here = ringPoint(step), across = ringPoint((step + 1) % 10), next = ringPoint((step + 2) % 10);
        divide(here, across, next);
        divide(here, next, {0, step % 2 ? -1 : 1, 0});
    }
    return faces;
}

// Reshapes the sphere: `carve` gives the position and paint of the rock's surface in each direction.
Model Rock(Detail detail, const std::function<std::pair<vec3, Paint>(vec3 direction)>& carve) {
    Model rock;
    for (const Corners& face : SphereFaces(detail)) {
        const std::array corners = {carve(face[0]), carve(face[1]), carve(face[2])};
        const Outline outline = {corners[0].first, corners[1].first, corners[2].first};
        rock.AddFace(outline, outline[0] + outline[1] + outline[2], {});
        for (Model::Vertex& vertex : rock.triangles.back()) {
            for (const auto& [position, paint] : corners) {
                if (position == vertex.position) vertex.paint = paint;
            }
        }
    }
    return rock;
}

// How far the surface lies along a direction once random flat chips are knocked off a lumpy ball.
float ChippedRadius(vec3 direction, int seed, int chips, float depth) {
    float radius = 1.0f + 0.3f * Noise(direction * 1.4f + 0.5f, seed) + 0.14f * Noise(direction * 3.7f, seed);
    for (int chip = 0; chip < chips; ++chip) {
        const float facing = dot(direction, RandomDirection(chip, seed));
        if (facing > 0) radius = std::min(radius, (1 - depth * Hash(chip, seed).x) / facing);
    }
    return radius;
}

}  // namespace

Model Asteroid(int number, Detail detail) {
    constexpr vec3 Proportions[] = {{1, 0.9f, 1}, {1.25f, 0.72f, 0.82f}, {1.05f, 0.7f, 1.12f}};
    constexpr uint32_t Stones[] = {0x9a9088, 0xa08468, 0x808898};
    return Rock(detail, [&](vec3 direction) {
        const float radius = ChippedRadius(direction, number * 5, 9, 0.32f);
        const float shade =
            0.85f + 0.9f * (radius - 0.9f) + 0.25f * Noise(direction * 4.3f, number);  // hollows are dark
        return std::pair(direction * radius * Proportions[number - 1], Paint(Rgb(Stones[number - 1]) * shade, 0));
    });
}

// A slab of cold crust above, tapering to rock that still glows below.
Model Debris(int number, Detail detail) {
    return Rock(detail, [&](vec3 direction) {
        const float taper =
            1 / std::max({direction.y / 0.35f, 1.25f * std::hypot(direction.x, direction.z) - 0.75f * direction.y,
                          -1.6f * direction.y});
        const float radius = taper * ChippedRadius(direction, 20 + number, 7, 0.45f) * 1.2f;
        const float heat = Ramp(0.0f, 1.3f, -direction.y + 1.1f * Noise(direction * 2.7f, number));
        return std::pair(direction * radius + vec3(0, 0.2f, 0),
                         Paint(Gradient({0x625c5e, 0x442824, 0xb03410, 0xff9030}, heat), heat));
    });
}
