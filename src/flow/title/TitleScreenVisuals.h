#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Camera;

// Stretches the upper part of the scenery over the extra sky that a narrow screen shows.
class TitleScreenVisuals final : public Component {
public:
    void Declare(Fields& fields) override;
    void Initialize();

private:
    Ref<Camera> visualCamera;
    Ref<SceneObject> visualUpperTransform;
    float visualUpperAlternateScale = 1;
};

// Keeps the title's planet, and whatever circles it, turning.
class TitleScreenPlanet final : public Component {
public:
    struct SpinElement {
        Ref<SceneObject> transform;
        float speed = 0;     // degrees a second
        Vec3 axis{0, 1, 0};  // its own

        void Declare(Fields& fields);
    };

    void Declare(Fields& fields) override;

private:
    void Update() override;

    std::vector<SpinElement> spinElements;
};
