#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

class Material;
class SceneObject;

struct Pose {
    Vec3 position;
    Quat rotation;
};

// How much of a found plane a ray can hit.
enum class ARTrackable { PlaneWithinPolygon, PlaneWithinBounds, PlaneWithinInfinity };

struct ARHit {
    Pose pose;
    float distance = 0;  // in metres
};

// A running AR session: what the device knows of its place in the room. Its space is measured in metres, with y up. It
// ends with this object.
class ARTracking {
public:
    virtual ~ARTracking() = default;

    // Once a frame, also while the game is paused.
    virtual void Update() = 0;

    virtual Pose CameraPose() const = 0;
    // Appends the hits on the planes found so far, the nearest first.
    virtual void Raycast(const Ray& ray, ARTrackable kind, std::vector<ARHit>& hits) const = 0;
    // The features recognised so far. The list only grows.
    virtual std::span<const Vec3> Points() const = 0;

    // Shows the camera's picture behind everything else. `sessionSpace` stands for this space in the scene.
    virtual void ShowBackground(SceneObject* sessionSpace) = 0;
    virtual void SetBackgroundMaterial(const std::shared_ptr<Material>& material) = 0;

    // The motion sensors, in the device's own right-handed axes, with z out of its screen. None without a gyroscope.
    virtual std::optional<Quat> Attitude() const = 0;
    virtual Vec3 Acceleration() const = 0;  // in g
};
