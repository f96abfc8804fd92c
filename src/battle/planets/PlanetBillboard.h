#pragma once

#include "engine/scene/Component.h"

// Keeps a pivot at the planet's centre turned the way the main camera looks.
class PlanetBillboard final : public Component {
public:
    void Declare(Fields& fields) override;

    // `target` keeps its size in the world.
    void ParentAndAlign(SceneObject* target, float zOffset);
    void Execute();

    SceneObject* BillboardTransform() const { return billboardTransform; }

private:
    Ref<SceneObject> billboardTransform;
};
