/*
 * Plays one randomly chosen effect and schedules the copy's own return. Play stores a pending call
 * that leads through OnObjectPurposeFinished to Deactivate, which stops the effect and then frees
 * the copy. An early Deactivate or a new Play cancels that call first.
 */
#include "foundation/pools/PooledParticle.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "foundation/pools/ParticleFX.h"

void PooledParticle::Declare(Fields& fields) {
    fields.Add("particleFxs", particleFxs);
    fields.Check(
        "particleFxs", [this] { return !particleFxs.empty(); }, "needs at least one effect");
}

void PooledParticle::Initialize() {
    if (IsInitialized()) return;
    for (ParticleFX* effect : particleFxs) effect->Initialize();
    // The base call assigns the pool id that IsInitialized tests, so it comes last; before it, the
    // guard above would skip the effects.
    PooledObject::Initialize();
}

void PooledParticle::Dispose() { InvokeHelper::CancelInvoke(pendingEnd); }

void PooledParticle::Deactivate() {
    // The effect stops before the base class raises the finished event, since a handler may play
    // this copy again at once and that new play must not be stopped.
    StopCurrentEffect();
    PooledObject::Deactivate();
}

void PooledParticle::Play(SceneObject* parent, std::optional<Vec3> localPosition) {
    StopCurrentEffect();
    currentParticleFX = particleFxs.at(Random::Range(0, static_cast<int>(particleFxs.size())));

    if (Object()->Parent() != parent) Object()->SetParent(parent);
    if (localPosition) Object()->SetLocalPosition(*localPosition);
    PrepareForUse();
    currentParticleFX->Play();
    // Relies on the length that Initialize worked out for each effect.
    pendingEnd = InvokeHelper::Invoke(this, &PooledParticle::OnObjectPurposeFinished, currentParticleFX->Length());
}

bool PooledParticle::IsPlaying() const { return currentParticleFX && currentParticleFX->IsPlaying(); }

// The end is cancelled even if the particles have died out, or it would cut the next play short.
void PooledParticle::StopCurrentEffect() {
    InvokeHelper::CancelInvoke(pendingEnd);
    if (currentParticleFX) currentParticleFX->Stop();
    currentParticleFX = nullptr;
}
