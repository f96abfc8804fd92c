/*
 * Grows the atmosphere and ring from zero to the sizes noted in Initialize, which must therefore
 * run before AnimateIn. Both work through one sequence, which is killed before a new start or a
 * hide.
 */
#include "battle/planets/PlanetAnimator.h"

#include "engine/content/Fields.h"

namespace {

// In seconds.
constexpr float Pause = 0.8f;  // while the spawner still hides the planet
constexpr float AtmosphereTime = 3;
constexpr float RingDelay = 0.6f;
constexpr float RingTime = 1;

}  // namespace

void PlanetAnimator::Declare(Fields& fields) {
    fields.Add("planetSurface", planetSurface);
    fields.Add("atmosphere", atmosphere);
    fields.Add("ring", ring);
}

void PlanetAnimator::Initialize(bool planetHasRing) {
    hasRing = planetHasRing;
    atmosphereDefaultScale = atmosphere->LocalScale();
    ringDefaultScale = ring->LocalScale();
    HideImmediatellyAtmosphereAndRing();
}

void PlanetAnimator::AnimateIn() {
    sequence.Kill();
    // The atmosphere grows from 0.8 to 3.8 seconds; the ring joins it 0.6 seconds late and grows
    // from 1.4 to 2.4.
    sequence = Tween::Sequence(this).Wait(Pause).Append(
        Tween::Scale(this, atmosphere, atmosphereDefaultScale, AtmosphereTime).Eased(Ease::OutBack));
    if (hasRing) {
        sequence.Join(Tween::Scale(this, ring, ringDefaultScale, RingTime).Eased(Ease::OutBack).Delayed(RingDelay));
    }
}

void PlanetAnimator::HideImmediatellyAtmosphereAndRing() {
    // A sequence still running would overwrite the zero scales.
    sequence.Kill();
    atmosphere->SetLocalScale(0);
    if (hasRing) ring->SetLocalScale(0);
}

void PlanetAnimator::HideImmediatelly() {
    HideImmediatellyAtmosphereAndRing();
    planetSurface->SetLocalScale(0);
}
