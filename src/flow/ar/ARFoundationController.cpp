/*
 * Places and sizes the AR world by moving and scaling the session origin, while the content itself
 * stays where it is in the scene, and looks for real surfaces by raycast. Initialize must run
 * first, as it frees the rig from its parent and records the scale to which RevertToDefaultScale
 * returns.
 */
#include "flow/ar/ARFoundationController.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "platform/ARRig.h"
#include "platform/Device.h"

void XROriginExtensions::MakeContentAppearAt(ARSessionOrigin* origin, const SceneObject* content, Vec3 position) {
    Require(content, "the argument \"content\" is missing");

    SceneObject* floorOffset = origin->CameraFloorOffsetObject();
    // Uses the origin's old position, so it must precede the origin's move. On one axis, with
    // origin and offset at 0, content at 5 and position 2, the offset becomes -2; the origin then
    // moves to 5 and carries it to 3. The content is now 2 ahead of it, just as the wanted point
    // was.
    floorOffset->SetPosition(floorOffset->Position() + origin->Object()->Position() - position);
    origin->Object()->SetPosition(content->Position());
}

void ARFoundationController::Declare(Fields& fields) {
    fields.Add("arContentScale", arContentScale);
    fields.Add("useLinearCameraSpace", useLinearCameraSpace);
    fields.Optional("arKitLinearCameraBgMaterial", arKitLinearCameraBgMaterial);
    fields.Optional("arCoreLinearCameraBgMaterial", arCoreLinearCameraBgMaterial);
    fields.Add("sessionOrigin", sessionOrigin);
    fields.Add("session", session);
    fields.Add("pointCloudManager", pointCloudManager);
    fields.Check(
        "arContentScale", [this] { return arContentScale > 0; }, "must be above 0");
    // Each material may be left out by itself, but linear mode asks for both, whichever platform
    // is running.
    fields.Check(
        "useLinearCameraSpace",
        [this] { return !useLinearCameraSpace || (arKitLinearCameraBgMaterial && arCoreLinearCameraBgMaterial); },
        "needs both background materials");
}

void ARFoundationController::Initialize() {
    // At the root, the local pose counts as the world pose, so the former parent's position and
    // scale no longer affect the rig.
    sessionOrigin->Object()->SetParent(nullptr, Keep::LocalPose);
    session->Object()->SetParent(nullptr, Keep::LocalPose);
    if (useLinearCameraSpace) {
        const bool isIOS = Device::Identity() == PlatformIdentity::IOS;
        sessionOrigin->UseCustomBackgroundMaterial(isIOS ? arKitLinearCameraBgMaterial : arCoreLinearCameraBgMaterial);
    }
    defaultScale = arContentScale;
    RevertToDefaultScale();
}

void ARFoundationController::Deinitialize() {
    // The rig no longer hangs below this object, so either part may be gone by now and each is
    // checked by itself.
    if (sessionOrigin) ContentCamera()->SetEnabled(false);
    if (session) session->SetEnabled(false);
}

Camera* ARFoundationController::ContentCamera() const { return sessionOrigin->Camera(); }

void ARFoundationController::TogglePointClouds(bool toggle) { pointCloudManager->Object()->SetActive(toggle); }

void ARFoundationController::SetARContentScale(float scale) {
    arContentScale = scale;
    // A larger origin makes the world look smaller: at scale 10, content 5 units wide seems half a
    // metre wide.
    sessionOrigin->Object()->SetLocalScale(scale);
    sessionOrigin->PlaceCamera();
}

void ARFoundationController::MakeContentAppearAt(const SceneObject* content, Vec3 point) {
    XROriginExtensions::MakeContentAppearAt(sessionOrigin, content, point);
}

void ARFoundationController::MakeContentAppearAt(const SceneObject* content, Vec3 point, float scale) {
    // Placing comes first because it brings the origin to the content, which is then the point
    // that scaling leaves fixed.
    MakeContentAppearAt(content, point);
    SetARContentScale(scale);
}

std::optional<Pose> ARFoundationController::TryHitTest(Vec2 screenPos) {
    using enum ARTrackable;
    for (const ARTrackable kind : {PlaneWithinPolygon, PlaneWithinBounds, PlaneWithinInfinity}) {
        if (std::optional<Pose> pose = TryGetClosestValidHit(screenPos, kind)) return pose;
    }
    return std::nullopt;
}

std::optional<Pose> ARFoundationController::TryHitTestFromScreenCenter() { return TryHitTest(Screen::Size() / 2.0f); }

std::optional<Pose> ARFoundationController::TryGetClosestValidHit(Vec2 screenPos, ARTrackable kind) {
    sessionOrigin->Raycast(screenPos, kind, hitResults);
    // Takes the first hit that is far enough, in the order that Raycast lists them: of hits at
    // 0.4, 0.6 and 2, the one at 0.6.
    for (const ARHit& hit : hitResults) {
        if (hit.distance >= RaycastHitMinDistance) return hit.pose;
    }
    return std::nullopt;
}
