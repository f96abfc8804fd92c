#pragma once

#include "engine/core/Math.h"
#include "engine/render/ActiveList.h"
#include "engine/scene/Component.h"

// The light of a scene, as shaders see it.
struct Lighting {
    Vec3 towardsLight;
    Color color{0.98f, 0.94f, 0.86f};
    Color ambient{0.13f, 0.15f, 0.22f};
};

// The sun, shining along its object's +z. The one enabled last lights the scene.
class Light final : public Component, public ActiveList<Light> {
public:
    // Without a light, the sun stands above and to the left of a viewer turned by `viewRotation`.
    static Lighting Current(Quat viewRotation);

    void Declare(Fields& fields) override;

private:
    void OnEnabled() override { Join(); }
    void OnDisabled() override { Leave(); }

    Lighting lighting;
    float intensity = 1;
};
