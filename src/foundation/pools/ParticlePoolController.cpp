#include "foundation/pools/ParticlePoolController.h"

#include "foundation/pools/PooledParticle.h"

int ParticlePoolController::PlayParticle(SceneObject* parent, Vec3 localPosition) {
    auto* particle = GetAvailableFromPool<PooledParticle>();
    if (!particle) return -1;
    particle->Play(parent ? parent : Parent(), localPosition);
    return particle->PoolID();
}

void ParticlePoolController::StopParticle(int id) {
    if (auto* particle = GetActivePoolObject<PooledParticle>(id)) particle->Deactivate();
}

void ParticlePoolController::HandleOnPooledObjectPurposeFinished(PooledObject*) {
    // Disposing the pool from the event returns every copy once more, which must not raise it again.
    if (!listenToCompleteEvents || isAnnouncing || HasActiveObjects()) return;

    const Ref<ParticlePoolController> self = this;
    isAnnouncing = true;
    OnAllParticlesComplete();
    if (self) isAnnouncing = false;
}
