/*
 * Turns one pivot along the main camera's view, and with it the objects parented there; without a
 * camera the last rotation stays.
 */
#include "battle/planets/PlanetBillboard.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"

void PlanetBillboard::Declare(Fields& fields) { fields.Add("billboardTransform", billboardTransform); }

void PlanetBillboard::ParentAndAlign(SceneObject* target, float zOffset) {
    target->SetParent(billboardTransform);
    // The pivot's z axis points away from the viewer.
    target->SetLocalPose({0, 0, zOffset}, Quat());
}

void PlanetBillboard::Execute() {
    if (const Camera* camera = Camera::Main()) {
        billboardTransform->SetRotation(Math::LookRotation(camera->Object()->Forward()));
    }
}
