/*
 * Finds the effect space around an object and expresses poses in it. A null space, as Around gives
 * when there is none, means the real world: ToWorld is then the identity, and the other two climb
 * up to the root.
 */
#include "engine/render/effects/EffectSpace.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

SceneObject* EffectSpace::Around(const SceneObject* object) {
    const EffectSpace* space = object->GetInParents<EffectSpace>();
    return space ? space->Object() : nullptr;
}

Mat4 EffectSpace::ToWorld(const SceneObject* space) { return space ? space->LocalToWorld() : Mat4(1); }

// Going up through the local poses needs no inverse, so it also works while the space has no size.
Mat4 EffectSpace::PoseIn(const SceneObject* space, const SceneObject* object) {
    Mat4 pose(1);
    for (; object && object != space; object = object->Parent()) {
        pose = Math::Compose(object->LocalPosition(), object->LocalRotation(), object->LocalScale()) * pose;
    }
    return pose;
}

Vec3 EffectSpace::PositionIn(const SceneObject* space, const SceneObject* object) {
    Vec3 position(0);
    for (; object && object != space; object = object->Parent()) {
        position = object->LocalPosition() + object->LocalRotation() * (object->LocalScale() * position);
    }
    return position;
}

// The longest of the three axes wins, so a pose scaled by (1, 2, 3) gives 3.
float EffectSpace::ScaleOf(const Mat4& pose) {
    return std::sqrt(std::max({Math::SqrLength(pose[0]), Math::SqrLength(pose[1]), Math::SqrLength(pose[2])}));
}
