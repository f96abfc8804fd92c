/*
 * Moves the big spaceship out of one portal and into the other with tween sequences, and switches
 * its jets. Initialize must supply both portals before either animation starts. Each animation
 * replaces the sequence before it and reports its end through OnAnimated, after the jets have
 * changed.
 */
#include "levels/spaceship/SpaceshipBigUnit.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/sound/SoundNames.h"
#include "levels/spaceship/PortalEffects.h"

namespace {

constexpr Vec3 ScaleStretch{1, 1, 1.5f};
constexpr float Offset = 0.6f;  // of the flattened ship from a portal's disc

// Seconds
constexpr float WaitInPortal = 2;
constexpr float LeapSeconds = 0.8f;
constexpr float StretchSeconds = 0.4f;
constexpr float SettleSeconds = 0.2f;
constexpr float RestBeforeJets = 0.2f;
constexpr float TurnSeconds = 1;
constexpr float DiveSeconds = 2;

// The result is in the space of the portal's parent, which suits the ship's local position. An
// unturned portal at z 5 gives z 5.6.
Vec3 MouthOf(const SceneObject* portal) {
    return portal->LocalPosition() + portal->LocalRotation() * Axis::Forward * Offset;
}

}  // namespace

void SpaceshipBigUnitJet::Declare(Fields& fields) {
    fields.Add("jetIdleParticles", jetIdleParticles);
    fields.Add("jetFlyingParticles", jetFlyingParticles);
}

// Sets both groups on each change, so at most one is on; Stopped matches neither.
void SpaceshipBigUnitJet::Enter(State newState) {
    state = newState;
    PortalEffects::ToggleParticles(jetIdleParticles, state == State::Idle);
    PortalEffects::ToggleParticles(jetFlyingParticles, state == State::Flying);
}

void SpaceshipBigUnit::Declare(Fields& fields) {
    fields.Add("jet", jet);
    fields.Add("spaceshipRenderer", spaceshipRenderer);
}

void SpaceshipBigUnit::Initialize(SceneObject* sourcePortal, SceneObject* destinationPortal) {
    source = sourcePortal;
    destination = destinationPortal;
}

void SpaceshipBigUnit::AnimateIn() {
    SceneObject* ship = Object();
    ship->SetLocalPose(MouthOf(source), source->LocalRotation());
    // Read after the ship has taken the portal's pose: it keeps the y and z angles and drops x, so
    // (20, 90, 0) becomes (0, 90, 0).
    const Vec3 level = ship->EulerAngles() * Vec3(0, 1, 1);
    // Takes 0.4 + 0.2 = 0.6 seconds, so the ship has its normal shape before the leap of 0.8 ends.
    const Tween stretch = Tween::Sequence(this)
                              .Append(Tween::Scale(this, ship, ScaleStretch, StretchSeconds).Eased(Ease::OutSine))
                              .Append(Tween::Scale(this, ship, Vec3(1), SettleSeconds).Eased(Ease::OutSine));
    sequence.Kill();
    sequence = Tween::Sequence(this)
                   .Wait(WaitInPortal)
                   .Call([this] {
                       // Gives the ship its scale inside the portal just before the stretch
                       // begins.
                       ToggleSpaceship(true);
                       PortalEffects::PlaySound(SoundNames_Portal::PortalOut, Object());
                   })
                   .Append(Tween::MoveLocal(this, ship, Vec3(0), LeapSeconds).Eased(Ease::OutSine))
                   .Join(Tween::Rotate(this, ship, level, LeapSeconds).Eased(Ease::OutSine))
                   .Join(stretch)
                   .Wait(RestBeforeJets)
                   .OnComplete([this] {
                       jet->PlayFlying();
                       OnAnimated(true);
                   });
}

void SpaceshipBigUnit::AnimateOut() {
    SceneObject* ship = Object();
    sequence.Kill();
    // The turn and the dive start together. InQuint holds the ship back at first: when the turn
    // ends, halfway through the dive, it has covered only 0.5 to the fifth power, about 3% of the
    // way.
    sequence = Tween::Sequence(this)
                   .Append(Tween::LookAt(this, ship, destination->Position(), TurnSeconds).Eased(Ease::InOutSine))
                   .Join(Tween::MoveLocal(this, ship, MouthOf(destination), DiveSeconds).Eased(Ease::InQuint))
                   .Join(PortalEffects::Swallow(this, ship, DiveSeconds))
                   .OnComplete([this] {
                       jet->Stop();
                       OnAnimated(false);
                   });
}

void SpaceshipBigUnit::SetStartingScale() { Object()->SetLocalScale(PortalEffects::ScaleInPortal); }

void SpaceshipBigUnit::ToggleSpaceship(bool isEnabled) {
    spaceshipRenderer->SetEnabled(isEnabled);
    // Enabling does not bring the full size, only the scale inside a portal; AnimateIn's stretch
    // takes it on to 1.
    isEnabled ? SetStartingScale() : Object()->SetLocalScale(0);
}

// Kills the sequence first, so that a waiting step cannot show or scale the ship again.
void SpaceshipBigUnit::HideImmediately() {
    sequence.Kill();
    ToggleSpaceship(false);
}
