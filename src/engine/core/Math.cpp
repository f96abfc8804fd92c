/*
 * Computes the scalar, vector and rotation helpers that take more than a line. Public angles are
 * degrees and become radians only around trigonometric calls. The rotation builders first pass
 * their vectors through Normalized, which turns one without direction into zero, and test for that
 * zero to fall back to a defined rotation.
 */
#include "engine/core/Math.h"

#include <glm/gtc/noise.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Math {
namespace {

// Crosses with up, or with forward when the vector is nearly vertical, since the product with up
// would then shrink towards zero.
Vec3 AnyPerpendicular(Vec3 unit) {
    return Normalized(glm::cross(std::abs(unit.y) < 0.9f ? Axis::Up : Axis::Forward, unit));
}

}  // namespace

// The tolerance grows with the larger magnitude, so nothing but 0 itself is approximately 0.
bool Approximately(float a, float b) {
    constexpr float RelativeTolerance = 1e-6f;
    return std::abs(a - b) <= RelativeTolerance * std::max(std::abs(a), std::abs(b));
}

// Flooring goes down for negative values too: -30 with length 360 gives -30 + 360 = 330.
float Repeat(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;  // rounding can land just outside
}

// Rises to `length`, then falls back: with length 3, a value of 4 gives 3 - |4 - 3| = 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
    // From 10 to 350 the difference wraps to 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec3 velocityAlongX(velocity, 0, 0);
    const Vec3 next = SmoothDamp({current, 0, 0}, {target, 0, 0}, velocityAlongX, smoothTime, deltaTime, maxSpeed);
    velocity = velocityAlongX.x;
    return next.x;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return current;

    constexpr float MinSmoothTime = 0.0001f;
    smoothTime = std::max(smoothTime, MinSmoothTime);
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    // Capping the distance that the spring feels limits its speed. An infinite `maxSpeed` leaves
    // the offset whole.
    const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + offset * frequency) * deltaTime;

    // `current - offset` is the point steered for: the target itself, or a nearer one when the
    // offset was capped.
    const Vec3 next = current - offset + (offset + drift) * decay;
    // Positive once the step has passed the target, seen from `current`. Stopping there with no
    // velocity prevents a swing back.
    if (glm::dot(target - current, next - target) > 0) {
        velocity = Vec3(0);
        return target;
    }
    velocity = (velocity - drift * frequency) * decay;
    return next;
}

float Noise(float x, float y) {
    // Gradient noise is zero on its lattice, so the lattice is shifted off the whole numbers.
    constexpr Vec2 LatticeShift{0.37f, 0.61f};
    return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y) + LatticeShift));
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The test for 0 matters when `maxStep` is negative: without it, the division would be by
    // zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return v - unit * glm::dot(v, unit);
}

float Angle(Vec3 from, Vec3 to) {
    if (SqrLength(from) == 0 || SqrLength(to) == 0) return 0;
    // Unlike an arc cosine, this stays accurate near 0 and 180 degrees and needs no unit vectors.
    return Degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

Quat Normalized(Quat rotation) {
    const float length = glm::length(rotation);
    return length > MinLength ? rotation / length : Quat();
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(Radians(degrees), unit);
}

Quat Euler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), Axis::Up) * glm::angleAxis(Radians(degrees.x), Axis::Right) *
           glm::angleAxis(Radians(degrees.z), Axis::Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(Normalized(rotation));
    // m[2] is where +z ends up, so its horizontal length is the cosine of the pitch.
    const float cosPitch = std::hypot(m[2].x, m[2].z);
    Vec3 radians(std::atan2(-m[2].y, cosPitch), 0, 0);

    // Looking straight up or down, yaw and roll turn about the same axis; yaw takes it all.
    constexpr float MinCosPitch = 0.001f;
    if (cosPitch > MinCosPitch) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        radians.y = std::atan2(-m[0].z, m[0].x);
    }

    // Rounding noise just below zero must not read back as a full turn.
    constexpr float NoiseDegrees = 0.0002f;
    const auto wrap = [](float angle) { return std::abs(angle) < NoiseDegrees ? 0 : Repeat(angle, 360); };
    return {wrap(Degrees(radians.x)), wrap(Degrees(radians.y)), wrap(Degrees(radians.z))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // With `up` along `forward` no sideways axis exists, so +z takes the shortest turn instead.
    if (x == Vec3(0)) return FromToRotation(Axis::Forward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 axis = Normalized(glm::cross(from, to));
    if (axis != Vec3(0)) return AngleAxis(Angle(from, to), axis);
    // Opposite vectors leave the axis open, so any perpendicular serves for the half turn.
    // Parallel or zero vectors need no turn.
    return glm::dot(from, to) < 0 ? AngleAxis(180, AnyPerpendicular(from)) : Quat();
}

float Angle(Quat from, Quat to) {
    const Quat turn = Inverse(from) * to;
    // A quaternion and its negative are the same rotation; dropping the sign of w keeps the result
    // within 180.
    return Degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat SlerpUnclamped(Quat from, Quat to, float t) { return Normalized(glm::slerp(Normalized(from), Normalized(to), t)); }

Quat LerpUnclamped(Quat from, Quat to, float t) {
    // Flipping `to` when the dot product is negative blends towards its equivalent on the near
    // side.
    return Normalized(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    // The rotation is not normalized here, so it must have unit length.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Math
