#pragma once

#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "foundation/sound/ActiveSoundInfo.h"

class ParticleSystem;

// What the portals and the craft that pass through them have in common.
class PortalEffects {
public:
    static constexpr Vec3 ScaleInPortal{1, 1, 0.1f};

    // At the object's present place, where it stays.
    static ActiveSoundInfo PlaySound(std::string_view name, const SceneObject* source);
    // Plays each system, or lets its particles fade.
    static void ToggleParticles(std::span<const Ref<ParticleSystem>> systems, bool play);
    // A sequence in which a craft is flattened into a portal, with its sound, at the end of `seconds`.
    static Tween Swallow(const Tracked* owner, SceneObject* craft, float seconds);
};
