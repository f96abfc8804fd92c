#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Turns the pieces of a planet's model, each about an axis of its own.
class PlanetSpinFree final : public Component {
public:
    struct SpinElement {
        void Declare(Fields& fields);

        Ref<SceneObject> transform;
        float speed = 0;  // degrees a second
        Vec3 axis = Axis::Up;
    };

    void Declare(Fields& fields) override;

    void Execute();

private:
    std::vector<SpinElement> spinElements;
};
