#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/ARTracking.h"

class ARPointCloud;
class ARSession;
class ARSessionOrigin;
class Camera;

class XROriginExtensions {
public:
    // Moves the origin so that `content` seems to stand at `position`. When it stands there already, the camera stays
    // put and only the point about which the origin scales moves there.
    static void MakeContentAppearAt(ARSessionOrigin* origin, const SceneObject* content, Vec3 position);
};

// The game's handle on the AR rig below it: it finds surfaces, and sizes the world by scaling the room around it.
class ARFoundationController final : public Component {
public:
    static constexpr float RaycastHitMinDistance = 0.6f;  // metres

    void Declare(Fields& fields) override;

    void Initialize();
    void Deinitialize();

    Camera* ContentCamera() const;
    void TogglePointClouds(bool toggle);

    // Units to a metre.
    float ARContentScale() const { return arContentScale; }
    float DefaultScale() const { return defaultScale; }
    void SetARContentScale(float scale);
    void RevertToDefaultScale() { SetARContentScale(defaultScale); }

    void MakeContentAppearAt(const SceneObject* content, Vec3 point);
    void MakeContentAppearAt(const SceneObject* content, Vec3 point, float scale);

    // A plane's own shape comes before its bounds, and those before its endless extension.
    std::optional<Pose> TryHitTest(Vec2 screenPos);
    std::optional<Pose> TryHitTestFromScreenCenter();

private:
    std::optional<Pose> TryGetClosestValidHit(Vec2 screenPos, ARTrackable kind);

    float arContentScale = 1;
    bool useLinearCameraSpace = false;
    std::shared_ptr<Material> arKitLinearCameraBgMaterial;
    std::shared_ptr<Material> arCoreLinearCameraBgMaterial;
    Ref<ARSessionOrigin> sessionOrigin;
    Ref<ARSession> session;
    Ref<ARPointCloud> pointCloudManager;

    float defaultScale = 1;
    std::vector<ARHit> hitResults;
};
