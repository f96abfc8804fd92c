/*
 * Drives the satellite model's animator and renderers, and starts its explosion effect. The object
 * itself stays active while its renderers are off.
 */
#include "battle/planets/PlanetSatellite.h"

#include "engine/content/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/Animator.h"
#include "flow/GameManager.h"
#include "foundation/effects/FXAndSFXManager.h"

namespace {

// Both names must match those in the animator's own setup.
constexpr std::string_view AnimatorParameterIsFlying = "isFlying";
constexpr std::string_view AnimatorStateIsFlying = "FlyIdle";

}  // namespace

void PlanetSatellite::Declare(Fields& fields) { fields.Add("animator", animator); }

void PlanetSatellite::Animate(bool isFlying) {
    // StopAnimating leaves the animator disabled, so it is enabled again before the flag is set.
    animator->SetEnabled(true);
    animator->SetBool(AnimatorParameterIsFlying, isFlying);
}

void PlanetSatellite::StopAnimating() {
    // The flag and the state are both put back to flying before the animator is disabled, so that
    // no orbiting pose is left for the next launch.
    animator->SetBool(AnimatorParameterIsFlying, true);
    animator->Play(AnimatorStateIsFlying);
    animator->SetEnabled(false);
}

void PlanetSatellite::AnimateExplode() {
    // Uses the model's place at the time of the call, so it must run before the model is moved
    // away.
    GameManager::Instance()->FxAndSfxManager()->PlayFXWithSound(FXName::Satellite_Explosion,
                                                                GetLocalPositionInLevelSpace());
}

void PlanetSatellite::ToggleRenderers(bool areEnabled) {
    Object()->ForEachInChildren<Renderer>(Inactive::Skip,
                                          [&](Renderer* renderer) { renderer->SetEnabled(areEnabled); });
}

Vec3 PlanetSatellite::GetLocalPositionInLevelSpace() const {
    return GameManager::InstanceTransform()->PointToLocal(Object()->Position());
}
