/*
 * Maps points between the world, the viewport (0 to 1 from the bottom left) and screen pixels, and
 * builds the view for drawing. HalfExtent, half the size of the picture at depth 1, underlies the
 * projections, the rays and the matrix, which keeps them in agreement. A mapped point carries its
 * depth along the camera's forward axis in z.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"

namespace {

constexpr float MinFieldOfView = 0.01f;
constexpr float MaxFieldOfView = 179;

// A window without a size counts as one pixel.
Vec2 ScreenSize() { return glm::max(Screen::Size(), 1.0f); }

}  // namespace

// The camera that joined last wins, overlays left out; null when there is none.
Camera* Camera::Main() {
    const std::span<Camera* const> cameras = Members();
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* each) { return !each->overlay; });
    return found == cameras.rend() ? nullptr : *found;
}

void Camera::Declare(Fields& fields) {
    fields.Add("fieldOfView", fieldOfView);
    fields.Add("fitAspect", fitAspect);
    fields.Add("nearPlane", nearPlane);
    fields.Add("farPlane", farPlane);
    fields.Add("background", background);
    fields.Add("bloom", bloom);
    fields.Add("layers", layers);
    fields.Add("overlay", overlay);
    fields.Add("stack", stack);
    fields.Check(
        "nearPlane", [&] { return nearPlane > 0 && nearPlane < farPlane; }, "must lie between 0 and farPlane");
    fields.Check(
        "fitAspect", [&] { return fitAspect >= 0; }, "must not be negative");
}

float Camera::Aspect() const { return Screen::Aspect(); }

bool Camera::SeesLayer(int layer) const { return layers.empty() || std::ranges::count(layers, layer) > 0; }

// The 1 leaves the depth as it is.
Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(ScreenSize(), 1); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3(ScreenSize(), 1)); }

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = Object()->DirectionToLocal(world - Object()->Position());
    // A point level with the camera has no projection. One behind it gets a negative z and
    // mirrored x and y, so callers need to look at z first.
    if (local.z == 0) return Vec3(0);
    // With a half extent of 1, a local point (2, 0, 4) gives x = 2 / 4 * 0.5 + 0.5 = 0.75.
    return {Vec2(local) / (HalfExtent() * local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 local = Vec3((Vec2(viewport) * 2.0f - 1.0f) * HalfExtent(), 1) * viewport.z;
    return Object()->Position() + Object()->DirectionToWorld(local);
}

// Projects 32 points on the rim of a disc that is parallel to the picture. The result is an empty
// rectangle as soon as one of them is not beyond the near plane.
Rect Camera::ScreenBoundsOfDisc(Vec3 center, float radius) const {
    constexpr int Steps = 32;
    const SceneObject& eye = *Object();
    // Starts inside out, so that the first point sets both corners.
    Rect bounds{Vec2(Math::Infinity), Vec2(-Math::Infinity)};
    for (int step = 0; step < Steps; ++step) {
        const float angle = static_cast<float>(step) * 2 * Math::Pi / Steps;
        const Vec3 point =
            WorldToScreenPoint(center + (eye.Right() * std::cos(angle) + eye.Up() * std::sin(angle)) * radius);
        if (point.z <= nearPlane) return {};
        bounds = {glm::min(bounds.min, Vec2(point)), glm::max(bounds.max, Vec2(point))};
    }
    return bounds;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(screen / ScreenSize()); }

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    const Vec3 ahead = Object()->DirectionToWorld({(viewport * 2.0f - 1.0f) * HalfExtent(), 1});
    // `ahead` has depth 1 before it is normalized, so this start lies on the near plane, also
    // towards the corners. Distances along the ray count from there and not from the camera.
    return {Object()->Position() + ahead * nearPlane, glm::normalize(ahead)};
}

DrawView Camera::View() const {
    const SceneObject& object = *Object();
    // The angle comes from HalfExtent and not from fieldOfView, so that the widening for fitAspect
    // is included.
    const Mat4 projection = glm::perspectiveLH_NO(2 * std::atan(HalfExtent().y), Aspect(), nearPlane, farPlane);
    // Built from the rotation alone: the scale of the camera's object does not affect the picture.
    const Mat4 unturn = Math::Compose(Vec3(0), Math::Inverse(object.Rotation()), Vec3(1));
    // The last value is the world size of a pixel at depth 1: a half height of 0.5 on 1000 pixels
    // gives 0.001.
    return {object.Position(),
            object.Right(),
            object.Up(),
            object.Forward(),
            projection * glm::translate(unturn, -object.Position()),
            2 * HalfExtent().y / ScreenSize().y};
}

Vec2 Camera::HalfExtent() const {
    const float aspect = Aspect();
    float height = std::tan(Math::Radians(Math::Clamp(fieldOfView, MinFieldOfView, MaxFieldOfView)) / 2);
    // On a screen narrower than fitAspect the height grows to keep the width. With fitAspect 1.5,
    // aspect 0.75 and height 0.5 it becomes 1, and the half width is 0.75, the same as 0.5 * 1.5.
    // A fitAspect of 0 turns this off.
    if (aspect < fitAspect) height = std::min(height * fitAspect / aspect, std::tan(Math::Radians(MaxFieldOfView) / 2));
    return {height * aspect, height};
}
