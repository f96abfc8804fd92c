/*
 * Opens a portal, lets it pulse and closes it again, with a sound for each phase. One sequence
 * member holds the tween of the current phase, and its completion leads to the next phase. The
 * idle sound is kept in a member too, because it has to be stopped when the pulsing ends or is cut
 * short. SpaceshipBigPortal listens to the effect to learn when it has gone.
 */
#include "levels/spaceship/SpaceshipBigPortal.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "flow/GameManager.h"
#include "foundation/effects/FXAndSFXManager.h"
#include "foundation/sound/SoundNames.h"
#include "levels/spaceship/PortalEffects.h"

namespace {

// Flat in x and z but of full height, so the portal opens out of an upright line and closes back
// into it.
constexpr Vec3 InitialScale{0, 1, 0};
constexpr Vec3 PulseScale{0.9f, 1, 0.9f};
constexpr Vec3 TargetScale{1, 1, 1};
constexpr float ScaleTime = 0.6f;
constexpr float PulseTime = 0.8f;
// Six runs of 0.8 seconds last 4.8. An even number ends at full size, where the closing starts; an
// odd one would end at the pulse scale.
constexpr int PulseRunsBeforeClosing = 6;  // in and out three times

}  // namespace

void SpaceshipBigPortalFX::Declare(Fields& fields) {
    fields.Add("body", body);
    fields.Add("arrivalParticles", arrivalParticles);
    fields.Add("departureParticles", departureParticles);
    fields.Add("starfield", starfield);
}

void SpaceshipBigPortalFX::AppearAndDisappear() { Appear(PulseRunsBeforeClosing); }

void SpaceshipBigPortalFX::Appear(int pulseRuns) {
    sequence.Kill();
    // Needed when the portal is reopened while it idles: Pulse overwrites the sound's handle, and
    // the old sound could no longer be stopped.
    StopIdleSound();
    EnableBody();
    PortalEffects::PlaySound(SoundNames_Portal::PortalOpen, Object());
    sequence = Tween::Scale(this, body, TargetScale, ScaleTime).Eased(Ease::OutSine).OnComplete([this, pulseRuns] {
        Pulse(pulseRuns);
    });
}

void SpaceshipBigPortalFX::Pulse(int runs) {
    portalIdleSoundInfo = PortalEffects::PlaySound(SoundNames_Portal::PortalIdle, Object());
    sequence = Tween::Scale(this, body, PulseScale, PulseTime).Eased(Ease::InOutSine).Yoyo(runs).OnComplete([this] {
        Disappear();
    });
}

void SpaceshipBigPortalFX::Disappear() {
    StopIdleSound();
    PortalEffects::PlaySound(SoundNames_Portal::PortalClose, Object());
    // Ends an opening or a pulse that is still running, which would otherwise work on the same
    // scale as the closing.
    sequence.Kill();
    sequence = Tween::Scale(this, body, InitialScale, ScaleTime).Eased(Ease::InSine).OnComplete([this] {
        DisableBody();
        // Raised once the body is off, so listeners find the portal already gone.
        OnDisappeared();
    });
}

// Unlike Disappear it plays no closing sound and does not raise OnDisappeared. It also removes
// particles that are still in flight.
void SpaceshipBigPortalFX::DisappearImmediately() {
    StopIdleSound();
    sequence.Kill();
    DisableBody();
    arrivalParticles->StopAndClear();
    departureParticles->StopAndClear();
}

void SpaceshipBigPortalFX::ShowArrivalParticles() { arrivalParticles->Play(); }
void SpaceshipBigPortalFX::ShowDepartureParticles() { departureParticles->Play(); }

void SpaceshipBigPortalFX::EnableBody() {
    // Set before the body is activated, so that it does not show at an earlier size.
    body->SetLocalScale(InitialScale);
    body->SetActive(true);
    starfield->SetActive(true);
}

void SpaceshipBigPortalFX::DisableBody() {
    starfield->SetActive(false);
    body->SetLocalScale(0);
    body->SetActive(false);
}

void SpaceshipBigPortalFX::StopIdleSound() {
    // The exchange leaves an empty handle behind, so the same sound is not stopped twice.
    GameManager::Instance()->FxAndSfxManager()->StopSFX(std::exchange(portalIdleSoundInfo, {}));
}

void SpaceshipBigPortal::Declare(Fields& fields) { fields.Add("portalFx", portalFx); }

void SpaceshipBigPortal::Initialize(bool keepPortal) {
    // Turns the end of the closing animation into the portal's own event.
    portalFx->OnDisappeared.Add(this, [this] { OnAnimatedOut(); });
    portalFx->Initialize();
    keepPortalAlive = keepPortal;
}
