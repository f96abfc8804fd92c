/*
 * Connects AR tracking to the scene: the session owns the tracking while enabled, the origin
 * places the camera and converts rays, and the point cloud adds markers. Origin and cloud do
 * nothing while there is no tracking.
 */
#include "platform/ARRig.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "platform/ARService.h"
#include "platform/Device.h"

void ARSession::OnEnabled() { tracking = Device::Current().AR().StartSession(); }

void ARSessionOrigin::Declare(Fields& fields) {
    fields.Add("session", session);
    fields.Add("cameraFloorOffsetObject", cameraFloorOffsetObject);
    fields.Add("camera", camera);
}

// The background is requested only here, so the session must already be tracking when the origin
// is enabled.
void ARSessionOrigin::OnEnabled() {
    if (ARTracking* tracking = session->Tracking()) tracking->ShowBackground(cameraFloorOffsetObject);
}

void ARSessionOrigin::UseCustomBackgroundMaterial(const std::shared_ptr<Material>& material) const {
    if (ARTracking* tracking = session->Tracking()) tracking->SetBackgroundMaterial(material);
}

// With 10 units to a metre the camera's local scale becomes 0.1, which cancels the origin's.
void ARSessionOrigin::PlaceCamera() const {
    if (!session->Tracking()) return;

    const Pose pose = session->Tracking()->CameraPose();
    camera->Object()->SetLocalPose(pose.position, pose.rotation);
    // What the game puts before the camera is measured in its own units, as in the plain view.
    camera->Object()->SetLocalScale(1 / Object()->LocalScale().x);
}

bool ARSessionOrigin::Raycast(Vec2 screenPoint, ARTrackable kind, std::vector<ARHit>& hits) const {
    // The tracking appends its hits, so old ones must go first.
    hits.clear();
    if (!session->Tracking()) return false;

    const SceneObject* space = cameraFloorOffsetObject;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    // The ray goes into the session's space and the poses come back out; distances stay in metres.
    session->Tracking()->Raycast({space->PointToLocal(ray.origin), space->DirectionToLocal(ray.direction)}, kind, hits);
    for (ARHit& hit : hits) hit.pose = {space->PointToWorld(hit.pose.position), space->Rotation() * hit.pose.rotation};
    return !hits.empty();
}

void ARPointCloud::Declare(Fields& fields) {
    fields.Add("session", session);
    fields.Add("pointPrefab", pointPrefab);
}

void ARPointCloud::Update() {
    if (!session->Tracking()) return;
    // The child count tells how many points have markers: with 7 children and 10 points, the last
    // 3 are added. This object must therefore have no other children.
    for (const Vec3& point : session->Tracking()->Points().subspan(Object()->ChildCount())) {
        pointPrefab.Instantiate(Object())->SetLocalPosition(point);
    }
}
