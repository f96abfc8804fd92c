/*
 * Copies the main camera's position and rotation in LateUpdate; without a main camera, the last
 * pose stays.
 */
#include "flow/camera/CameraAnchor.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

void CameraAnchor::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;

    Object()->SetPosition(camera->Object()->Position());
    Object()->SetRotation(camera->Object()->Rotation());
}
