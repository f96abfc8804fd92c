/*
 * Lights the scene by the light enabled last or, with none, from a default direction that turns
 * with the viewer.
 */
#include "engine/render/Light.h"

#include "engine/content/Fields.h"

constexpr Vec3 OverTheShoulder{-0.75f, 0.5f, -0.42f};

Lighting Light::Current(Quat viewRotation) {
    if (Members().empty()) return {viewRotation * glm::normalize(OverTheShoulder)};

    const Light& light = *Members().back();
    // Intensity scales the colour but not the ambient light.
    return {-light.Object()->Forward(), light.lighting.color * light.intensity, light.lighting.ambient};
}

void Light::Declare(Fields& fields) {
    fields.Add("color", lighting.color);
    fields.Add("intensity", intensity);
    fields.Add("ambient", lighting.ambient);
}
