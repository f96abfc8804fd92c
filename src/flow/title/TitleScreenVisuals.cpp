/*
 * Fits the title scenery to narrow screens once, in Initialize, and turns the planet's elements a
 * little in every update.
 */
#include "flow/title/TitleScreenVisuals.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "foundation/utilities/AspectRatioHelper.h"

void TitleScreenVisuals::Declare(Fields& fields) {
    fields.Add("visualCamera", visualCamera);
    fields.Add("visualUpperTransform", visualUpperTransform);
    fields.Add("visualUpperAlternateScale", visualUpperAlternateScale);
}

void TitleScreenVisuals::Initialize() {
    if (!AspectRatioHelper::IsNarrow(visualCamera)) return;

    // Replaces the height alone; width and depth keep their authored scale.
    const Vec3 scale = visualUpperTransform->LocalScale();
    visualUpperTransform->SetLocalScale({scale.x, visualUpperAlternateScale, scale.z});
}

void TitleScreenPlanet::SpinElement::Declare(Fields& fields) {
    fields.Add("transform", transform);
    fields.Add("speed", speed);
    fields.Add("axis", axis);
}

void TitleScreenPlanet::Declare(Fields& fields) { fields.Add("spinElements", spinElements); }

void TitleScreenPlanet::Update() {
    for (const SpinElement& element : spinElements) {
        // Scaled by the frame time, so the pace does not depend on the frame rate: 90 degrees a
        // second over 0.02 seconds gives 1.8 degrees.
        const Quat turn = Math::AngleAxis(Time::DeltaTime() * element.speed, element.axis);
        // Multiplying on the right turns the element about its own axis. Normalizing keeps
        // rounding errors from building up over many frames.
        element.transform->SetLocalRotation(glm::normalize(element.transform->LocalRotation() * turn));
    }
}
