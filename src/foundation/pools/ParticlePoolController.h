#pragma once

#include "foundation/pools/ObjectPoolController.h"

// A pool of PooledParticle copies. A play is known by its copy's pool id; -1 means that no copy was free.
class ParticlePoolController : public ObjectPoolController {
public:
    // The last running effect has ended. Raised only after ListenToParticlesCompleteEvents; a handler may dispose or
    // drop the pool.
    Event<> OnAllParticlesComplete;

    int PlayParticle(Vec3 localPosition) { return PlayParticle(nullptr, localPosition); }
    int PlayParticle(SceneObject* parent, Vec3 localPosition);  // no parent means the pool's own
    void StopParticle(int id);
    void ListenToParticlesCompleteEvents() { listenToCompleteEvents = true; }

protected:
    void HandleOnPooledObjectPurposeFinished(PooledObject* pooledObject) override;

private:
    bool listenToCompleteEvents = false;
    bool isAnnouncing = false;
};
