#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Marks an object as the world of the effects below it. The trails and loose particles that they leave behind stay in
// its space, and so follow when it is moved, turned or scaled. Without one above them they stay in the real world.
class EffectSpace final : public Component {
public:
    // The object whose space the effects on `object` use; none for the real world.
    static SceneObject* Around(const SceneObject* object);

    // Each takes the result of Around.
    static Mat4 ToWorld(const SceneObject* space);
    static Mat4 PoseIn(const SceneObject* space, const SceneObject* object);
    static Vec3 PositionIn(const SceneObject* space, const SceneObject* object);

    // The one number by which a pose scales widths and sizes.
    static float ScaleOf(const Mat4& pose);
};
