/*
 * Lights a group of particle systems at once and fades them out over time, steered by one state
 * value. Initialize has to run first, since it gathers the particle systems and the colours from
 * which each later opacity is computed. Execute ends only the Showing state, once no TryShow has
 * come for a while.
 */
#include "flow/handlers/NonARNavigationSphere.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/effects/ParticleSystem.h"

namespace {

constexpr float MoveDuration = 0.8f;

}  // namespace

void NonARNavigationSphere::Declare(Fields& fields) {
    fields.Add("navigationSphereParticle", navigationSphereParticle);
    fields.Add("inactiveTimeToDisableParticle", inactiveTimeToDisableParticle);
    fields.Add("fadeOutDuration", fadeOutDuration);
}

void NonARNavigationSphere::Initialize() {
    Object()->SetActive(true);
    for (ParticleSystem* particles : navigationSphereParticle->Object()->GetAllInChildren<ParticleSystem>())
        parts.push_back({particles, particles->MaterialInstance()->MainColor()});
}

void NonARNavigationSphere::Execute() {
    if (currentState == State::Showing && Time::UnscaledNow() - lastInteractionTime > inactiveTimeToDisableParticle)
        StopShow();
}

void NonARNavigationSphere::Dispose() {
    scaleAndPositionSequence.Kill();
    fadeOutSequence.Kill();
}

// The time is renewed even when the dial is already lit, so with the default 0.7 seconds, calls
// 0.5 seconds apart keep it from fading.
void NonARNavigationSphere::TryShow() {
    ShowFromHidden(State::Showing);
    lastInteractionTime = Time::UnscaledNow();
}

void NonARNavigationSphere::ForceShow() { ShowFromHidden(State::AlwaysShowing); }

void NonARNavigationSphere::ShowFromHidden(State state) {
    if (currentState != State::Hidden) return;

    currentState = state;
    // StopShow sets Hidden when its fade begins, so that fade may still be running here; left
    // alive, it would dim the dial again and then stop the particles.
    fadeOutSequence.Kill();
    SetOpacity(1);
    navigationSphereParticle->Play();
}

void NonARNavigationSphere::StopShow() {
    if (currentState == State::Hidden) return;

    currentState = State::Hidden;
    fadeOutSequence = Tween::FromTo(this, 1, 0, fadeOutDuration, [this](float opacity) { SetOpacity(opacity); })
                          .Unscaled()
                          .OnComplete([this] { navigationSphereParticle->StopEmitting(); });
}

void NonARNavigationSphere::SetVisualsPosition(Vec3 horizontalPosition, float scale) {
    scaleAndPositionSequence.Kill();
    scaleAndPositionSequence =
        Tween::Sequence(this)
            .Append(Tween::MoveLocal(this, Object(), horizontalPosition, MoveDuration).Eased(Ease::InOutSine))
            .Join(Tween::Scale(this, Object(), Vec3(scale), MoveDuration).Eased(Ease::InOutSine))
            .Unscaled();
}

void NonARNavigationSphere::SetOpacity(float opacity) {
    // Works from the stored alpha, not the current one, so repeated fades don't add up: a stored
    // 0.6 at opacity 0.5 gives 0.3.
    for (const Part& part : parts)
        part.particles->MaterialInstance()->SetMainColor(part.color.WithAlpha(part.color.a * opacity));
}
