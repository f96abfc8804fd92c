#pragma once

// Space is left-handed: +x right, +y up, +z forward. Angles are degrees. Everything is a 32-bit float.

#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;  // Quat() is the identity; Quat(w, x, y, z) takes w first

// Red, green, blue and opacity as shown on screen. Values above 1 glow.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color White, Black, Clear;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
};
inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

// An upright rectangle; in screen space its origin is the bottom left corner.
struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    // Edges that only touch count as neither overlapping nor sticking out.
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool Encloses(const Rect& inner) const {
        return inner.min.x >= min.x && inner.min.y >= min.y && inner.max.x <= max.x && inner.max.y <= max.y;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length

    Vec3 At(float distance) const { return origin + direction * distance; }
};

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

namespace Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float MinLength = 0.00001f;  // a vector this short or shorter has no direction

constexpr float Radians(float degrees) { return degrees * (Pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / Pi); }

// Numbers

constexpr float Clamp(float value, float min, float max) { return value < min ? min : value > max ? max : value; }
constexpr int Clamp(int value, int min, int max) { return value < min ? min : value > max ? max : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }  // 1 for zero

// Cuts off the fraction. Values beyond the range of int give its nearest end, and NaN gives 0.
constexpr int ToInt(float value) {
    constexpr float Limit = 2147483648.0f;
    if (value >= Limit) return std::numeric_limits<int>::max();
    if (value <= -Limit) return std::numeric_limits<int>::min();
    return value == value ? static_cast<int>(value) : 0;
}
inline float Round(float value) { return std::nearbyint(value); }  // ties go to the even neighbour
inline int RoundToInt(float value) { return ToInt(Round(value)); }
inline int FloorToInt(float value) { return ToInt(std::floor(value)); }
inline int CeilToInt(float value) { return ToInt(std::ceil(value)); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
// Where `value` lies between the two ends, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b);
float Repeat(float value, float length);  // wraps into [0, length)
float PingPong(float value, float length);
float DeltaAngle(float from, float to);  // the shortest turn, in (-180, 180]
float LerpAngle(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);

// A critically damped spring that reaches `target` in about `smoothTime` seconds and never overshoots it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = Infinity);

// Smooth noise in [0, 1]. It also varies along whole-number coordinates.
float Noise(float x, float y);

// Vectors

template <glm::length_t N>
float SqrLength(glm::vec<N, float> v) {
    return glm::dot(v, v);
}
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = glm::length(v);
    return length > MinLength ? v / length : glm::vec<N, float>(0);
}
template <glm::length_t N>
glm::vec<N, float> ClampLength(glm::vec<N, float> v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
float Angle(Vec3 from, Vec3 to);  // 0 when either has no direction

// Rotations

Quat Normalized(Quat rotation);  // the identity for an all-zero quaternion
inline Quat Inverse(Quat rotation) { return {rotation.w, -rotation.x, -rotation.y, -rotation.z}; }
Quat AngleAxis(float degrees, Vec3 axis);
Quat Euler(Vec3 degrees);  // about z, then x, then y
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
Vec3 EulerAngles(Quat rotation);  // each in [0, 360)
// Turns +z to `forward`; the identity when that has no direction.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);
float Angle(Quat from, Quat to);
// These all take the shortest way.
Quat SlerpUnclamped(Quat from, Quat to, float t);
inline Quat Slerp(Quat from, Quat to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }
Quat LerpUnclamped(Quat from, Quat to, float t);
inline Quat Lerp(Quat from, Quat to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace Math
