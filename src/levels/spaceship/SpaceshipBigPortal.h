#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "foundation/sound/ActiveSoundInfo.h"

class ParticleSystem;

// A portal's disc, which opens from an upright line, pulses with a hum, and closes again.
class SpaceshipBigPortalFX final : public Component {
public:
    Event<> OnDisappeared;

    void Declare(Fields& fields) override;

    void Initialize() { DisableBody(); }
    void AppearAndStay() { Appear(Tween::Forever); }
    void AppearAndDisappear();
    void Disappear();
    void DisappearImmediately();  // without the event
    void ShowArrivalParticles();
    void ShowDepartureParticles();
    void EnableBody();
    void DisableBody();

private:
    void OnDestroyed() override { sequence.Kill(); }
    void Appear(int pulseRuns);
    void Pulse(int runs);
    void StopIdleSound();

    Ref<SceneObject> body;
    Ref<ParticleSystem> arrivalParticles;
    Ref<ParticleSystem> departureParticles;
    Ref<SceneObject> starfield;

    Tween sequence;
    ActiveSoundInfo portalIdleSoundInfo;
};

// Where the big spaceship comes from, or leaves through. It faces along +z, and closes by itself unless it is kept.
class SpaceshipBigPortal final : public Component {
public:
    Event<> OnAnimatedOut;

    void Declare(Fields& fields) override;

    void Initialize(bool keepPortal);
    void AnimateIn() { keepPortalAlive ? portalFx->AppearAndStay() : portalFx->AppearAndDisappear(); }
    void AnimateOut() { portalFx->Disappear(); }
    void HideImmediately() { portalFx->DisappearImmediately(); }
    void ShowArrivalParticles() { portalFx->ShowArrivalParticles(); }
    void ShowDepartureParticles() { portalFx->ShowDepartureParticles(); }

    SceneObject* PortalTransform() const { return Object(); }
    bool KeepPortalAlive() const { return keepPortalAlive; }

private:
    Ref<SpaceshipBigPortalFX> portalFx;
    bool keepPortalAlive = false;
};
