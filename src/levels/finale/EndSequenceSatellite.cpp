/*
 * Moves the satellite through its part of the finale in four steps: it arrives, circles the
 * portal, levels out and flies in. Each step starts the next when it completes and stores its
 * tween in `sequence`, so killing that one handle stops the whole chain. The craft moves in the
 * local space of the controller's object, and circling turns that object instead. Events tell the
 * finale when the craft starts to enter and when it has gone.
 */
#include "levels/finale/EndSequenceSatellite.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "levels/spaceship/PortalEffects.h"

namespace {

constexpr const char* AnimatorParameterIsFlying = "isFlying";
constexpr const char* AnimatorStateIsFlying = "FlyIdle";
constexpr float OffsetFromPortal = 0.9f;

// Seconds
constexpr float GrowSeconds = 1;
constexpr float ArrivalSeconds = 3;
// With the finale's delay of 2 seconds, this falls just as the wait ends and the craft begins to
// grow.
constexpr float OrbitingAnimationTime = 2;  // from the start of the wait
constexpr float CircleSeconds = 12;
constexpr float PrepareSeconds = 3;
constexpr float EnterSeconds = 1.8f;

}  // namespace

void EndSequenceSatellite::Declare(Fields& fields) {
    fields.Add("animator", animator);
    fields.Add("particles", particles);
}

void EndSequenceSatellite::Animate(bool isFlying) {
    // StopAnimating leaves the animator disabled, so it has to be enabled again here.
    animator->SetEnabled(true);
    animator->SetBool(AnimatorParameterIsFlying, isFlying);
}

// The flag and the state are set before the animator is disabled, so that the next run sets out
// from the flying state and not from wherever the last one stopped.
void EndSequenceSatellite::StopAnimating() {
    animator->SetBool(AnimatorParameterIsFlying, true);
    animator->Play(AnimatorStateIsFlying);
    animator->SetEnabled(false);
}

void EndSequenceSatellite::ToggleBeam(bool isEnabled) { PortalEffects::ToggleParticles(particles, isEnabled); }

void EndSequenceSatelliteController::Declare(Fields& fields) {
    fields.Add("satellitePrefab", satellitePrefab);
    fields.Add("satelliteStartPoint", satelliteStartPoint);
    fields.Add("satelliteOrbitPoint", satelliteOrbitPoint);
}

void EndSequenceSatelliteController::Initialize() {
    satellite = satellitePrefab.Instantiate(Object());
    HideImmediately();
}

void EndSequenceSatelliteController::HideImmediately() {
    // The tween goes first, or it would go on to overwrite the scale and pose set below.
    sequence.Kill();
    satellite->Object()->SetLocalScale(0);
    satellite->Object()->SetLocalPose(satelliteStartPoint->LocalPosition(), satelliteStartPoint->LocalRotation());
    satellite->StopAnimating();
    satellite->Toggle(false);
    satellite->ToggleBeam(false);
}

void EndSequenceSatelliteController::AnimateIn(float delay) {
    // Puts the craft back at its start point and ends an earlier run, so the arrival begins from
    // the same state each time.
    HideImmediately();
    satellite->Toggle(true);
    satellite->AnimateFlying();

    SceneObject* craft = satellite->Object();
    // Growth, approach and roll all begin when the wait ends, and the 3 seconds of the approach
    // decide the length: a delay of 2 makes 5 seconds in all. The roll of 720 degrees is two full
    // turns, so the craft ends with the rotation it started with.
    sequence = Tween::Sequence(this)
                   .Wait(delay)
                   .Append(Tween::Scale(this, craft, Vec3(1), GrowSeconds).Eased(Ease::OutQuint))
                   .Join(Tween::MoveLocal(this, craft, satelliteOrbitPoint->LocalPosition(), ArrivalSeconds)
                             .Eased(Ease::OutBack))
                   .Join(Tween::Spin(this, craft, {0, 0, 720}, ArrivalSeconds).Eased(Ease::OutSine))
                   .CallAt(OrbitingAnimationTime, [this] { satellite->AnimateOrbiting(); })
                   .OnComplete([this] { CirclePortal(); });
}

void EndSequenceSatelliteController::CirclePortal() {
    satellite->ToggleBeam(true);
    // The craft is a child of the turning object, so it is carried round at a fixed local
    // position. A full turn brings the object back to its first rotation, ready for the steps that
    // follow.
    sequence = Tween::Spin(this, Object(), {0, 360, 0}, CircleSeconds).Eased(Ease::InOutSine).OnComplete([this] {
        PrepareToEnterPortal();
    });
}

void EndSequenceSatelliteController::PrepareToEnterPortal() {
    satellite->AnimateFlying();
    satellite->ToggleBeam(false);

    SceneObject* craft = satellite->Object();
    // The craft still has the pitch of the start point, so turning by its negative levels it: a
    // pitch of 20 is met with -20, along with one full roll. Meanwhile it moves to local height 0,
    // level with the portal's position.
    const float pitch = satelliteStartPoint->LocalEulerAngles().x;
    sequence = Tween::Sequence(this)
                   .Append(Tween::Spin(this, craft, {-pitch, 0, 360}, PrepareSeconds).Eased(Ease::InOutSine))
                   .Join(Tween::MoveLocalY(this, craft, 0, PrepareSeconds).Eased(Ease::InOutBack))
                   .OnComplete([this] { EnterPortal(); });
}

void EndSequenceSatelliteController::EnterPortal() {
    // Raised before the tween starts, so the portal's particles accompany the entry.
    OnEnteringPortal();

    SceneObject* craft = satellite->Object();
    // The target lies 0.9 short of the local origin along the craft's heading: a heading of (0, 0,
    // 1) gives (0, 0, -0.9). It depends on the rotation that the step before has levelled.
    const Vec3 mouth = -OffsetFromPortal * (craft->LocalRotation() * Axis::Forward);
    sequence = Tween::Sequence(this)
                   .Append(Tween::MoveLocal(this, craft, mouth, EnterSeconds).Eased(Ease::InBack))
                   .Join(PortalEffects::Swallow(this, craft, EnterSeconds))
                   .OnComplete([this] {
                       // The craft is switched off before the event, so listeners find it already
                       // gone.
                       satellite->Toggle(false);
                       OnAnimatedOut();
                   });
}
