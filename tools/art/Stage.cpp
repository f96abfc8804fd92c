/*
 * Paints sky, solids and lights into a buffer twice the final size along each side. Every draw
 * call goes through Shade, which hands a small shader the stage point, colour and depth of each
 * pixel in a rectangle, and the shader decides what to change. Globes and models test the depth
 * and write it, rings and trails only test it, and the sky and glows ignore it. Order therefore
 * matters: the sky covers everything, so it comes first, then solids, then rings, trails and
 * glows. Finish reads the buffer without changing it.
 */
#include "Stage.h"

#include <tbb/parallel_for.h>

namespace {

// Points toward the light: left, up and toward the viewer. Unit length makes its dot product with
// a unit normal a cosine.
const vec3 Sun = normalize(vec3(-0.66f, 0.52f, 0.54f));

float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

// Fills a share of the room left below 1, so a channel at 0.8 takes a fifth of the exposed light.
// The max keeps one already above 1 from being darkened.
void Lighten(vec3& colour, vec3 light) { colour += max(1.0f - colour, 0.0f) * Expose(light); }

}  // namespace

// Rows run in parallel and each pixel belongs to one row, so a shader may write its own colour and
// depth but nothing shared. A rectangle off the stage is clamped to border pixels, which are still
// visited, so shaders must test the point themselves.
void Stage::Shade(vec2 low, vec2 high, const std::function<void(vec2, vec3&, float&)>& shader) {
    const int side = picture.Width();
    const auto pixelOf = [&](float position) { return glm::clamp(int((position + 1) * size), 0, side - 1); };
    tbb::parallel_for(pixelOf(-high.y), pixelOf(-low.y) + 1, [&](int y) {
        for (int x = pixelOf(low.x); x <= pixelOf(high.x); ++x) {
            vec3 colour = picture.At(x, y);
            shader(vec2(x + 0.5f - size, size - y - 0.5f) / float(size), colour, depths[y * side + x]);
            picture.At(x, y) = vec4(colour, 1);
        }
    });
}

void Stage::DrawSky(const Nebula& nebula, vec3 forward) {
    forward = normalize(forward);
    // `forward` must not be vertical, or the cross product is zero and cannot be normalised.
    const vec3 right = normalize(cross(forward, vec3(0, 1, 0))), up = cross(right, forward);
    const Image sky(size, size, [&](vec2 uv) {
        return vec4(nebula.Colour(normalize(forward + right * (uv.x - 0.5f) + up * (0.5f - uv.y)), 1.3f / size), 1);
    });
    Shade(vec2(-1), vec2(1), [&](vec2 point, vec3& colour, float&) { colour = sky.Sample(point * 0.499f + 0.5f); });
}

void Stage::DrawGlobe(const Globe& globe) {
    const PlanetMaps maps(globe.world);
    // The tilt is applied first and the spin second, so the globe turns about its own leaning
    // axis.
    const glm::mat3 toSurface = Turned(globe.spinDegrees, {0, 1, 0}) * Turned(-22, {1, 0, 0.6f});
    const vec2 centre = globe.centre, reach(globe.radius * 1.5f);
    Shade(centre - reach, centre + reach, [&](vec2 point, vec3& colour, float& depth) {
        const vec2 offset = (point - centre) / globe.radius;
        const float radius = length(offset);
        const vec3 normal(offset, std::sqrt(std::max(0.0f, 1 - radius * radius)));
        const float z = globe.centre.z + normal.z * globe.radius;
        if (z < depth) return;

        const float sunlight = dot(normal, Sun);
        const vec3 air = Rgb(globe.atmosphere) * (0.25f + 1.5f * Ramp(-0.5f, 0.8f, sunlight));
        // Halo and rim light both reach the full air colour at radius 1, so they join without a
        // seam. The halo leaves the depth alone.
        if (radius >= 1) return Lighten(colour, air * std::exp((1 - radius) * 20) * Ramp(1.5f, 1.2f, radius));

        const vec3 place = toSurface * normal;
        const float cloud = globe.clouds ? globe.clouds(place) : 0;
        const vec3 ground = mix(vec3(maps.albedo.Sample(MapPosition(place))), vec3(1), cloud);
        const float day = Ramp(-0.25f, 0.75f, sunlight);
        colour = ground * (vec3(0.07f, 0.08f, 0.14f) + day);
        colour += vec3(maps.emission.Sample(MapPosition(place))) * (1 - cloud) * (1 - 0.65f * day);
        Lighten(colour, air * std::pow(1 - normal.z, 2.6f));
        depth = z;
    });
}

void Stage::DrawRing(const Globe& globe, int number, vec3 axis) {
    constexpr float Inner = 1.3f, Outer = 2.05f;  // in globe radii
    const vec2 centre = globe.centre, reach(globe.radius * Outer);
    Shade(centre - reach, centre + reach, [&](vec2 point, vec3& colour, float& depth) {
        const vec2 offset = (point - centre) / globe.radius;
        // Solves for the z where the line of sight meets the ring's plane through the globe's
        // centre; `axis.z` must not be 0.
        const vec3 place(offset, -dot(offset, vec2(axis)) / axis.z);
        const float across = (length(place) - Inner) / (Outer - Inner);
        if (across < 0 || across > 1 || globe.centre.z + place.z * globe.radius < depth) return;

        // A point is in shadow when it lies behind the globe as seen from the Sun and within about
        // one radius of the line through its centre.
        const float shadow = dot(place, Sun) < 0 ? Ramp(1.05f, 0.92f, length(cross(place, Sun))) : 0;
        const vec4 ring = RingColour(number, across);
        colour = mix(colour, vec3(ring) * (1 - 0.8f * shadow), ring.a);
    });
}

void Stage::DrawModel(const Model& model, const glm::mat4& placement, vec3 tint) {
    Model placed;
    placed.Add(model, placement);
    for (const auto& [a, b, c] : placed.triangles) {
        const vec2 pa = a.position, pb = b.position, pc = c.position;
        const float area = Cross(pb - pa, pc - pa);
        // Clockwise triangles face away, and an area of 0 would spoil the division below.
        if (area <= 0) continue;
        Shade(min(pa, min(pb, pc)), max(pa, max(pb, pc)), [&](vec2 p, vec3& colour, float& depth) {
            // Weights of the three corners, which add up to 1; a negative one puts the point
            // outside.
            const vec3 w = vec3(Cross(pb - p, pc - p), Cross(pc - p, pa - p), Cross(pa - p, pb - p)) / area;
            const float z = dot(w, vec3(a.position.z, b.position.z, c.position.z));
            if (w.x < 0 || w.y < 0 || w.z < 0 || z < depth) return;

            const Paint paint = a.paint * w.x + b.paint * w.y + c.paint * w.z;
            const vec3 normal = normalize(a.normal * w.x + b.normal * w.y + c.normal * w.z);
            const vec3 light = vec3(0.2f, 0.23f, 0.32f) + 0.85f * Saturate(dot(normal, Sun));
            colour = vec3(paint) * tint * mix(light, vec3(1.3f), paint.a);
            depth = z;
        });
    }
}

void Stage::DrawTrail(vec3 from, vec3 to, float width, vec3 colour) {
    const vec2 run = to - from;
    Shade(vec2(min(from, to)) - 3 * width, vec2(max(from, to)) + 3 * width, [&](vec2 point, vec3& pixel, float& depth) {
        // The ends must differ in x or y, as the squared length of the run divides here.
        const float along = Saturate(dot(point - vec2(from), run) / dot(run, run));
        const vec3 nearest = mix(from, to, along);
        if (nearest.z >= depth) Lighten(pixel, colour * along * along * Bell(distance(point, vec2(nearest)), width));
    });
}

void Stage::DrawGlow(vec3 centre, float radius, vec3 colour) {
    Shade(vec2(centre) - radius, vec2(centre) + radius, [&](vec2 point, vec3& pixel, float&) {
        const vec2 offset = abs(point - vec2(centre)) / radius;
        const float rays = std::exp(-offset.x * 70 - offset.y * 4) + std::exp(-offset.y * 70 - offset.x * 3);
        const float strength = 4 * std::exp(-length(offset) * 8) + rays;
        Lighten(pixel, (colour + 0.2f) * strength * Ramp(1, 0.5f, length(offset)));
    });
}

Image Stage::Finish() const {
    const Image small(size, size, [&](vec2 uv) { return picture.Sample(uv); });
    const Image highlights(size, size, [&](vec2 uv) { return max(small.Sample(uv) - 0.6f, 0.0f); });
    const Image bloom = highlights.Blurred(size / 55.0f);
    return Image(size, size, [&](vec2 uv) {
        vec3 colour = small.Sample(uv);
        Lighten(colour, 1.3f * vec3(bloom.Sample(uv)));
        return vec4(colour, 1);
    });
}
