/*
 * Derives every kind of random value from Next, which advances the state, so each draw shifts the
 * ones after it.
 */
#include "engine/core/Random.h"

uint32_t RandomStream::Next() {
    // SplitMix64: neighbouring seeds give unrelated sequences.
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float RandomStream::Value() {
    constexpr uint32_t Largest = (1u << 24) - 1;  // as many bits as a float holds exactly
    return static_cast<float>(Next() & Largest) / Largest;
}

int RandomStream::Range(int min, int max) {
    // An empty range draws nothing and leaves the sequence where it was.
    if (max <= min) return min;
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    // The high half of the product scales the draw to [0, count): with count 6, a draw of 2^31
    // gives 3.
    return static_cast<int>(min + static_cast<int64_t>((Next() * count) >> 32));
}

float RandomStream::Range(float min, float max) {
    return Math::Clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, so the cube root keeps points from crowding the
    // centre.
    return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    // Slices of equal height cover equal areas of a sphere, so a uniform z spreads points evenly.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Math::Pi);
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

Quat RandomStream::Rotation() {
    const Quat aim = Math::FromToRotation(Axis::Forward, OnUnitSphere());
    return aim * Math::AngleAxis(Range(0.0f, 360.0f), Axis::Forward);
}
