/*
 * Flies a craft in by tween, circles it round its parent's origin frame by frame, and dives it
 * into that origin. Two movers take turns: the tween in movementSequence during a flight or a
 * dive, and Update while indicatorState is OrbitingTarget. The end of a flight hands the craft to
 * Update, and LeaveOrbit takes it back before a dive or a hide, so that the two do not write the
 * position at once.
 */
#include "flow/Satellite.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/effects/Animator.h"
#include "engine/render/effects/ParticleSystem.h"

namespace {

constexpr std::string_view SatelliteFlyingParameter = "isFlying";
constexpr float ReturnOvershoot = 0.2f;

// The dive: the satellite shudders, then shrinks away, rolling as it goes.
constexpr float ShudderDuration = 1;
constexpr float ShrinkDuration = 2.6f;
constexpr Vec3 ShudderAngles{0, 6, 6};
constexpr int ShudderVibrato = 3;
constexpr float ShudderElasticity = 0.8f;
constexpr Vec3 DiveRoll{0, 0, 390};

}  // namespace

void Satellite::Declare(Fields& fields) {
    fields.Add("satelliteAnimator", satelliteAnimator);
    fields.Add("satelliteParticles", satelliteParticles);
    fields.Add("xTilt", xTilt);
    fields.Add("orbitMovementSpeed", orbitMovementSpeed);
    fields.Add("orbitRotationSpeed", orbitRotationSpeed);
    fields.Add("initialLookAtTargetSpeed", initialLookAtTargetSpeed);
    fields.Add("yPosAtPlanet", yPosAtPlanet);
    fields.Add("lookAtTargetSpeed", lookAtTargetSpeed);
    fields.Add("normalFlyInDuration", normalFlyInDuration);
    fields.Add("distanceToFlyInFast", distanceToFlyInFast);
    fields.Add("fastFlyInDuration", fastFlyInDuration);
}

void Satellite::Update() {
    if (!IsOrbiting()) return;

    const float step = orbitMovementSpeed * Time::DeltaTime();
    const Vec3 position = Object()->LocalPosition();
    // With the default speed of 6 and 60 frames a second, step is 0.1: a turn of 0.1 degrees here,
    // then a limit of 0.1 units below. The clamps flatten the circle against a square, and a
    // radius still at 0 would draw the craft to the centre.
    Vec3 ahead = Math::AngleAxis(step, Axis::Up) * position;
    ahead.x = Math::Clamp(ahead.x, -orbitRadius, orbitRadius);
    ahead.z = Math::Clamp(ahead.z, -orbitRadius, orbitRadius);

    // The limit matters when the craft arrives outside the square: the clamped point is then far
    // off, and without it the craft would jump there in one frame.
    const Vec3 next = Math::MoveTowards(position, ahead, step);
    Object()->SetLocalPosition({next.x, yPosAtPlanet, next.z});
    LookAtTargetPosition(Vec3(0), orbitRotationSpeed);
}

void Satellite::FlyIntoScene(Vec3 startingPosition, Vec3 target) {
    PrepareForMoving(startingPosition, target).Eased(Ease::OutBack, ReturnOvershoot);
}

Tween Satellite::PrepareForMoving(Vec3 startingPosition, Vec3 target) {
    // The old tween goes first, or it would keep writing the position that is set below.
    movementSequence.Kill();
    indicatorState = IndicatorState::MovingToTarget;
    // Set before the rotation, since FlatRotationTowards measures from the present position.
    Object()->SetLocalPosition(startingPosition);
    Object()->SetLocalRotation(FlatRotationTowards(target));
    // A dive ends at scale 0 with the object inactive, so both are restored for the next flight.
    Object()->SetLocalScale(1);
    Object()->SetActive(true);
    satelliteAnimator->SetBool(SatelliteFlyingParameter, false);

    const Vec3 end{target.x, yPosAtPlanet, target.z};
    // With the defaults, a start 30 units off takes 0.5 seconds and one 20 units off takes 1.5;
    // exactly 25 still counts as near.
    const bool isFar = glm::distance(startingPosition, end) > distanceToFlyInFast;
    movementSequence = Tween::MoveLocal(this, Object(), end, isFar ? fastFlyInDuration : normalFlyInDuration)
                           .OnStart([this, end] { LookAtTargetPosition(end, lookAtTargetSpeed); })
                           .OnUpdate([this] { LookAtTargetPosition(Vec3(0), initialLookAtTargetSpeed); })
                           .OnComplete([this] { HandleOnSatelliteFlewIntoScene(); });
    return movementSequence;
}

void Satellite::HandleOnSatelliteFlewIntoScene() {
    OnSatelliteFlyIntoSceneComplete();
    indicatorState = IndicatorState::OrbitingTarget;
    for (ParticleSystem* beam : satelliteParticles) beam->Play();
}

void Satellite::PlayGameStartingAnimation() {
    LeaveOrbit();
    satelliteAnimator->SetBool(SatelliteFlyingParameter, true);

    SceneObject* body = Object();
    // The move lasts 1 + 2.6 = 3.6 seconds, the same as the shudder plus the shrink that waits for
    // it, so the craft vanishes just as it reaches the origin.
    movementSequence =
        Tween::Sequence(this)
            .Append(Tween::PunchRotation(this, body, ShudderAngles, ShudderDuration, ShudderVibrato, ShudderElasticity))
            .Join(Tween::MoveLocal(this, body, Vec3(0), ShudderDuration + ShrinkDuration).Eased(Ease::InBack))
            .Join(Tween::Scale(this, body, Vec3(0), ShrinkDuration).Eased(Ease::InQuart).Delayed(ShudderDuration))
            .Join(Tween::Spin(this, body, DiveRoll, ShrinkDuration).Eased(Ease::InSine))
            .OnComplete([this] {
                HideImmediately();
                OnGameStartingAnimationComplete();
            });
}

void Satellite::HideImmediately() {
    LeaveOrbit();
    Object()->SetActive(false);
}

void Satellite::LeaveOrbit() {
    movementSequence.Kill();
    // Here this state means no more than "not orbiting": it keeps Update idle, even if the object
    // is activated again, until a flight has completed.
    indicatorState = IndicatorState::MovingToTarget;
    for (ParticleSystem* beam : satelliteParticles) beam->StopEmitting();
}

// The present rotation when the point lies straight above or below.
Quat Satellite::FlatRotationTowards(Vec3 point) const {
    const Vec3 direction = Math::ProjectOnPlane(point - Object()->LocalPosition(), Axis::Up);
    return glm::length(direction) < Math::MinLength ? Object()->LocalRotation() : Math::LookRotation(direction);
}

void Satellite::LookAtTargetPosition(Vec3 point, float speed) {
    // Limited, since below 15 frames a second a larger share would swing ever further past the point.
    const Quat turned = Math::Slerp(Object()->LocalRotation(), FlatRotationTowards(point), Time::DeltaTime() * speed);
    // Keeping only w and y leaves the turn about the up axis. The tilt and any roll picked up on
    // the way are dropped, and the fixed xTilt is put back.
    const float yaw = Math::EulerAngles(Math::Normalized(Quat(turned.w, 0, turned.y, 0))).y;
    Object()->SetLocalEulerAngles({xTilt, yaw, 0});
}
