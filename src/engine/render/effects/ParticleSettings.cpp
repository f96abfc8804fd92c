/*
 * Reads and checks what an author sets for a particle system, and derives from it the random
 * starts of particles and the storage they need. The random draws take their numbers from the
 * caller's stream, in a fixed order. The checks keep out durations and lifetimes of zero, by which
 * later code divides.
 */
#include "engine/render/effects/ParticleSettings.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"

ParticleRange ParticleRange::FromNode(const Node& node) {
    const Vec2 ends = ReadValue<Vec2>(node);
    // [3, 1] is read as 1 to 3.
    return {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

// A fixed value takes nothing from the stream, so widening it to a range shifts the draws after
// it.
float ParticleRange::Draw(RandomStream& random) const { return min == max ? min : random.Range(min, max); }

void ParticleShape::Declare(Fields& fields) {
    fields.Add("kind", kind);
    fields.Add("radius", radius);
    fields.Add("thickness", thickness);
    fields.Add("angle", angle);
    fields.Add("size", size);
}

Ray ParticleShape::Draw(RandomStream& random) const {
    if (kind == Kind::Box) {
        const Vec3 place{random.Value(), random.Value(), random.Value()};
        return {(place - 0.5f) * size, Axis::Forward};
    }

    // The roots spread the particles evenly over the volume or the area.
    const float hollow = 1 - Math::Clamp01(thickness);
    if (kind == Kind::Sphere) {
        const Vec3 outwards = random.OnUnitSphere();
        // With radius 1 and thickness 0.5, the cube is drawn from 0.125 to 1, and its root lies
        // between 0.5 and 1.
        return {outwards * radius * std::cbrt(random.Range(hollow * hollow * hollow, 1.0f)), outwards};
    }
    const float turn = random.Range(0.0f, 2 * Math::Pi);
    const Vec3 outwards(std::cos(turn), std::sin(turn), 0);
    const float reach = std::sqrt(random.Range(hollow * hollow, 1.0f));
    // A cone leans out more towards its rim: with an angle of 30, a particle halfway out leaves at
    // 15 degrees. As this goes by the reach and not by the place, a radius of 0 still fans out.
    const float tilt = Math::Radians(kind == Kind::Cone ? angle * reach : 90);
    return {outwards * radius * reach, outwards * std::sin(tilt) + Axis::Forward * std::cos(tilt)};
}

void ParticleSettings::Burst::Declare(Fields& fields) {
    fields.Add("time", time);
    fields.Add("count", count);
}

void ParticleSettings::Declare(Fields& fields) {
    fields.Add("duration", duration);
    fields.Add("loop", loop);
    fields.Add("delay", delay);
    fields.Add("playOnEnable", playOnEnable);
    fields.Add("prewarm", prewarm);
    fields.Add("unscaledTime", unscaledTime);
    fields.Add("rate", rate);
    fields.Add("rateOverDistance", rateOverDistance);
    fields.Add("bursts", bursts);
    fields.Add("maxParticles", maxParticles);
    fields.Add("shape", shape);
    fields.Add("space", space);
    fields.Add("lifetime", lifetime);
    fields.Add("speed", speed);
    fields.Add("size", size);
    fields.Add("rotation", rotation);
    fields.Add("spin", spin);
    fields.Add("color", color);
    fields.Add("sizeOverLife", sizeOverLife);
    fields.Add("colorOverLife", colorOverLife);
    fields.Add("drag", drag);
    fields.Add("acceleration", acceleration);
    fields.Add("swirl", swirl);
    fields.Add("facing", facing);
    fields.Add("aspect", aspect);
    fields.Add("stretch", stretch);
    fields.Optional("mesh", mesh);

    fields.Check(
        "duration", [this] { return duration >= 0.01f; }, "must be at least 0.01");
    fields.Check(
        "lifetime", [this] { return lifetime.min > 0; }, "must be above 0");
    fields.Check(
        "maxParticles", [this] { return maxParticles > 0; }, "must be above 0");
    fields.Check(
        "rate", [this] { return rate >= 0; }, "must not be negative");
    // A burst at the very end would belong to the next round, which a single play does not have.
    const auto isValid = [this](const Burst& burst) {
        return burst.count > 0 && burst.time >= 0 && burst.time < duration;
    };
    fields.Check(
        "bursts", [=, this] { return std::ranges::all_of(bursts, isValid); },
        "each needs a count above 0 and a time within the duration");
}

int ParticleSettings::Capacity() const {
    // How far the object will move is unknown here.
    if (rateOverDistance > 0) return maxParticles;

    // One round more than can overlap leaves room for playing it again while the last play fades.
    const float rounds = loop ? std::ceil(lifetime.max / duration) + 1 : 2;
    // With rate 10, a lifetime of 2.5 and a looping duration of 1, this is 27, and a burst of 20
    // adds 20 * 4 rounds, which makes 107.
    float count = rate * lifetime.max + 2;
    for (const Burst& burst : bursts) count += burst.count * rounds;
    return std::min(Math::CeilToInt(count), maxParticles);
}
