#pragma once

#include <vector>

#include "engine/scene/Component.h"

// Fits a display to its planet. It grows with a large planet, but does not shrink with a small one; only the rim does.
// The labels and the zoom icon are the same size everywhere.
class PlanetInfoScalar final : public Component {
public:
    void Declare(Fields& fields) override;

    void Initialize(float planetScale);

private:
    Ref<SceneObject> root;
    Ref<SceneObject> zoomIcon;
    Ref<SceneObject> outline;
    std::vector<Ref<SceneObject>> labels;
};
