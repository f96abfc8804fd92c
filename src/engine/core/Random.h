#pragma once

#include <cstdint>

#include "engine/core/Math.h"

// A small seedable generator whose numbers are the same on every machine. Effects that must not disturb the game's
// own sequence keep a stream of their own.
class RandomStream {
public:
    constexpr RandomStream() = default;
    explicit constexpr RandomStream(uint64_t seed) : state(seed) {}

    uint32_t Next();
    float Value();                      // 0 to 1, both included
    int Range(int min, int max);        // `max` is excluded; an empty range gives `min`
    float Range(float min, float max);  // both included
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();  // uniform over all orientations

private:
    uint64_t state = 0;
};

// The game's one generator, for the main thread. The order of evaluation of a call's arguments is not fixed, so draw
// into locals, or use braces, wherever a call takes more than one random value.
class Random {
public:
    static void Seed(uint64_t seed) { stream = RandomStream(seed); }

    static float Value() { return stream.Value(); }
    static int Range(int min, int max) { return stream.Range(min, max); }
    static float Range(float min, float max) { return stream.Range(min, max); }
    static Vec3 InsideUnitSphere() { return stream.InsideUnitSphere(); }
    static Vec3 OnUnitSphere() { return stream.OnUnitSphere(); }
    static Quat Rotation() { return stream.Rotation(); }

private:
    static inline RandomStream stream;
};
