/*
 * Turns each listed piece a little further every time Execute is called, by its speed times the
 * frame's duration.
 */
#include "battle/planets/PlanetSpinFree.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"

void PlanetSpinFree::SpinElement::Declare(Fields& fields) {
    fields.Add("transform", transform);
    fields.Required("speed", speed);
    fields.Add("axis", axis);
}

void PlanetSpinFree::Declare(Fields& fields) { fields.Add("spinElements", spinElements); }

void PlanetSpinFree::Execute() {
    for (const SpinElement& element : spinElements) {
        const Quat turn = Math::AngleAxis(element.speed * Time::DeltaTime(), element.axis);
        // At 90 degrees a second, a frame of 0.02 seconds adds 1.8 degrees. Normalising keeps
        // rounding errors from building up in the stored rotation.
        element.transform->SetLocalRotation(Math::Normalized(element.transform->LocalRotation() * turn));
    }
}
