/*
 * Scales a planet's body, ring and collider by a factor looked up from its population.
 */
#include "battle/planets/PlanetScalar.h"

#include "battle/planets/PlanetScaleSettings.h"
#include "engine/content/Fields.h"
#include "engine/input/Collider.h"
#include "foundation/settings/SettingsConnector.h"

void PlanetScalar::Declare(Fields& fields) {
    fields.Add("body", body);
    fields.Add("ring", ring);
    fields.Add("collider", collider);
}

// Must run before the first ScaleForPopulation and not after it, or scaled sizes would be taken as
// the authored ones.
void PlanetScalar::Initialize() {
    initialBodyScale = body->LocalScale();
    initialRingScale = ring->LocalScale();
    initialColliderRadius = collider->Radius();
}

void PlanetScalar::ScaleForPopulation(int population) {
    scale = SettingsConnector::Instance()->PlanetScaleSettings()->GetScaleForPopulation(population);
    // Multiplies the noted size, not the present one, so repeated calls do not add up.
    body->SetLocalScale(initialBodyScale * scale);
    ring->SetLocalScale(initialRingScale * scale);
    // A small planet is as easy to tap as a medium one.
    collider->SetRadius(initialColliderRadius * std::max(scale, 1.0f));
}
