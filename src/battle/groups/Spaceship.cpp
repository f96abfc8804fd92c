/*
 * Runs a pooled ship's trail and shooting effects from its start to its return to the pool.
 */
#include "battle/groups/Spaceship.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Trail.h"

void Spaceship::Declare(Fields& fields) {
    fields.Add("fxShooting", fxShooting);
    fields.Add("fxTrail", fxTrail);
}

void Spaceship::Initialize() {
    fxTrail->Clear();
    PooledObject::Initialize();
}

void Spaceship::ToggleShooting(bool isShooting) {
    if (isShooting) {
        fxShooting->Play();  // a loop that is playing goes on
    } else {
        fxShooting->StopEmitting();
    }
}

void Spaceship::Explode() {
    fxTrail->Clear();
    fxShooting->StopAndClear();
    // Comes last: it hands the ship back, so its effects are already cleared for the next use.
    OnObjectPurposeFinished();
}
