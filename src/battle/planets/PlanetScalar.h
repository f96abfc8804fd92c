#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class SphereCollider;

// Sizes the parts of a planet by its population.
class PlanetScalar final : public Component {
public:
    void Declare(Fields& fields) override;

    // Notes the authored sizes, which are those of scale 1.
    void Initialize();
    void ScaleForPopulation(int population);

    float Scale() const { return scale; }

private:
    Ref<SceneObject> body;
    Ref<SceneObject> ring;
    Ref<SphereCollider> collider;

    Vec3 initialBodyScale;
    Vec3 initialRingScale;
    float initialColliderRadius = 0;
    float scale = 1;
};
