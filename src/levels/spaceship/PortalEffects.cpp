/*
 * Provides the portal sounds, the switching of particles and the tween that flattens a craft,
 * without keeping any state.
 */
#include "levels/spaceship/PortalEffects.h"

#include "engine/render/effects/ParticleSystem.h"
#include "flow/GameManager.h"
#include "foundation/effects/FXAndSFXManager.h"
#include "foundation/sound/SoundNames.h"

ActiveSoundInfo PortalEffects::PlaySound(std::string_view name, const SceneObject* source) {
    SceneObject* world = GameManager::InstanceTransform();
    // The sound is given the world root, so its place is converted into that root's local space.
    return GameManager::Instance()->FxAndSfxManager()->PlaySFX(name, world, world->PointToLocal(source->Position()));
}

void PortalEffects::ToggleParticles(std::span<const Ref<ParticleSystem>> systems, bool play) {
    for (ParticleSystem* system : systems) play ? system->Play() : system->StopEmitting();
}

Tween PortalEffects::Swallow(const Tracked* owner, SceneObject* craft, float seconds) {
    constexpr float FlattenSeconds = 0.35f;
    // Expects at least 0.35 seconds: with 2, it waits 1.65 and flattens during the rest. The craft
    // has to live until the sequence is over.
    return Tween::Sequence(owner)
        .Wait(seconds - FlattenSeconds)
        .Call([craft] { PlaySound(SoundNames_Portal::PortalIn, craft); })
        .Append(Tween::Scale(owner, craft, ScaleInPortal, FlattenSeconds).Eased(Ease::InSine));
}
