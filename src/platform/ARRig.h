#pragma once

// The components that tie an AR session to a scene.

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "platform/ARTracking.h"

class Camera;

// Runs the device's AR session while it is enabled.
class ARSession final : public Component {
public:
    ARTracking* Tracking() const { return tracking.get(); }  // null while it does not run

private:
    void OnEnabled() override;
    void OnDisabled() override { tracking = nullptr; }
    void Update() override { tracking->Update(); }

    std::unique_ptr<ARTracking> tracking;
};

// Places the session's space in the scene, and keeps the camera where the device is. Its scale is the number of units
// to a metre, so a larger one makes the game look smaller.
class ARSessionOrigin final : public Component {
public:
    void Declare(Fields& fields) override;

    ::Camera* Camera() const { return camera; }
    SceneObject* CameraFloorOffsetObject() const { return cameraFloorOffsetObject; }
    void UseCustomBackgroundMaterial(const std::shared_ptr<Material>& material) const;

    // Fills `hits`, the nearest first, with poses in the scene and distances in metres.
    bool Raycast(Vec2 screenPoint, ARTrackable kind, std::vector<ARHit>& hits) const;

    // Call it after changing the scale.
    void PlaceCamera() const;

private:
    void OnEnabled() override;
    void Update() override { PlaceCamera(); }

    Ref<ARSession> session;
    Ref<SceneObject> cameraFloorOffsetObject;  // the session's space; the camera is its child
    Ref<::Camera> camera;
};

// Marks the features that the session has recognised, while its object is active. The object lies in the session's
// space.
class ARPointCloud final : public Component {
public:
    void Declare(Fields& fields) override;

private:
    void Update() override;

    Ref<ARSession> session;
    Template<> pointPrefab;
};
