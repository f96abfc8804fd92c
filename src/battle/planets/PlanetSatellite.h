#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Animator;

// The model of the satellite that marks a planet of the human's.
class PlanetSatellite final : public Component {
public:
    void Declare(Fields& fields) override;

    void AnimateFlying() { Animate(true); }
    void AnimateOrbiting() { Animate(false); }
    void StopAnimating();
    void AnimateExplode();
    void ToggleRenderers(bool areEnabled);

    // Relative to the world root.
    Vec3 GetLocalPositionInLevelSpace() const;

private:
    void Animate(bool isFlying);

    Ref<Animator> animator;
};
