/*
 * Scatters a fixed cloud of points when the object is first enabled, and from then on turns the
 * stored points into quads that face the camera. Positions, sizes and colours come from one seeded
 * stream, so the order of the draws is part of the result: a draw put in between changes the stars
 * after it. Submit places the points by the object's present pose and fades those close to the
 * camera.
 */
#include "engine/render/effects/Starfield.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"

namespace {

constexpr float ArmWidth = 0.3f;    // the share of the angle between two arms that a point may stray by
constexpr float NearFadeStart = 6;  // the distance from the camera, in its own widths, at which a point begins to fade
constexpr float NearFadeEnd = 2;

}  // namespace

void Starfield::Layer::Declare(Fields& fields) {
    fields.Required("count", count);
    fields.Add("size", size);
    fields.Add("color", color);
}

void Starfield::Declare(Fields& fields) {
    Renderer::Declare(fields);
    fields.Add("radii", radii);
    fields.Add("hollow", hollow);
    fields.Add("crowding", crowding);
    fields.Add("arms", arms);
    fields.Add("twist", twist);
    fields.Add("seed", seed);
    fields.Add("color", color);
    fields.Required("layers", layers);
}

void Starfield::OnEnabled() {
    Renderer::OnEnabled();
    // Enabling it again keeps the cloud it has.
    if (!stars.empty()) return;

    RandomStream random(seed);
    for (const Layer& layer : layers) {
        // Braces are evaluated from left to right, so position, size and colour take their random
        // numbers in that order.
        for (int i = 0; i < layer.count; ++i)
            stars.push_back({DrawPosition(random), layer.size.Draw(random), layer.color.Evaluate(random.Value())});
    }
}

Vec3 Starfield::DrawPosition(RandomStream& random) const {
    // The sum of two draws is likelier near 0, which gives soft edges.
    const auto scatter = [&random] { return random.Value() - random.Value(); };

    // A ring is densest midway between its edges. Otherwise a crowding of 1 takes a square root,
    // which spreads the points evenly over the disc, and 4 would turn a draw of 0.25 into 0.06.
    const float across = hollow > 0 ? (1 + scatter()) / 2 : std::pow(random.Value(), crowding / 2);
    const float reach = Math::Lerp(hollow, 1.0f, across);
    float turns = random.Value();
    if (arms > 0) {
        const auto count = static_cast<float>(arms);
        // With 2 arms, turns of 0.7 give floor(1.4) / 2, so the arm at half a turn. The scatter
        // then shifts it by at most 0.3 / 2 of a turn, and a twist of 300 adds 0.83 of a turn at
        // the rim.
        turns = (std::floor(turns * count) + ArmWidth * scatter()) / count + reach * twist / 360;
    }
    const float angle = 2 * Math::Pi * turns;
    return radii * Vec3(reach * std::cos(angle), scatter() * std::sqrt(1 - across * across), reach * std::sin(angle));
}

void Starfield::Submit(DrawList& list) {
    const Mat4& pose = Object()->LocalToWorld();
    const float scale = glm::length(pose[0]);
    if (color.a <= 0 || scale <= 0) return;

    const DrawView& view = list.View();
    Vertex* corner = list.AddQuads(Style(), pose[3], static_cast<int>(stars.size())).data();
    for (const Star& star : stars) {
        const Vec3 centre = pose * Vec4(star.position, 1);
        const float width = star.size * scale;
        const float depth = glm::dot(centre - view.position, view.forward);
        ::Color tint = star.color * color;
        // A point 0.5 wide begins to fade at a depth of 3 and is gone at 1.
        tint.a *= Math::InverseLerp(NearFadeEnd * width, NearFadeStart * width, depth);

        // The quads are already counted, so a faded star still fills its four corners, but shrinks
        // to a point that covers no pixel.
        const float half = tint.a > 0 ? width / 2 : 0;
        const Vec3 right = view.right * half;
        const Vec3 up = view.up * half;
        *corner++ = {centre - right + up, {0, 0}, tint};
        *corner++ = {centre - right - up, {0, 1}, tint};
        *corner++ = {centre + right - up, {1, 1}, tint};
        *corner++ = {centre + right + up, {1, 0}, tint};
    }
}
