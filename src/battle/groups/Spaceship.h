#pragma once

#include "foundation/pools/PooledObject.h"

class ParticleSystem;
class Trail;

// One pooled ship. Its group places and moves it.
class Spaceship final : public PooledObject {
public:
    void Declare(Fields& fields) override;

    void Initialize() override;
    void ToggleShooting(bool isShooting);
    // Goes back to the pool; the group shows the explosion.
    void Explode();

private:
    Ref<ParticleSystem> fxShooting;
    Ref<Trail> fxTrail;
};
