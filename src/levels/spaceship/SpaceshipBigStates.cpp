/*
 * Runs the stages of the big spaceship's flight. The countdown and the paths advance in Execute,
 * while the two portal stages set everything off in Start and then wait for events from the ship
 * or the portal. Each stage ends through RaiseOnComplete. What a portal stage subscribes to in
 * Start is only removed in Stop, so the two calls belong together.
 */
#include "levels/spaceship/SpaceshipBigStates.h"

#include "engine/core/Time.h"
#include "engine/scene/BezierSpline.h"
#include "levels/spaceship/SpaceshipBigPortal.h"
#include "levels/spaceship/SpaceshipBigUnit.h"

namespace SpaceshipBig::States {

namespace {

constexpr float MovementSpeed = 1.6f;  // units a second, and also the share of a turn that is made in one

}  // namespace

void State::RaiseOnComplete() {
    // A handler may let go of the last owner of this state. The extra reference keeps the object,
    // and the event being raised, alive until the call returns.
    const auto keepAlive = shared_from_this();
    OnComplete(Type());
}

void StateWaitingForPortal::Execute() {
    delayBeforePortal -= Time::DeltaTime();
    if (delayBeforePortal <= 0) RaiseOnComplete();
}

// Through the portals

StateAtPortal::StateAtPortal(SpaceshipBigPortal* portal, SpaceshipBigUnit* spaceship)
    : portal(portal), spaceship(spaceship) {}

void StateAtPortal::Stop() {
    portal->OnAnimatedOut.RemoveAll(this);
    spaceship->OnAnimated.RemoveAll(this);
}

void StateAnimatingIn::Start() {
    spaceship->OnAnimated.Add(this, [this](bool) { RaiseOnComplete(); });
    portal->AnimateIn();
    portal->ShowArrivalParticles();
    spaceship->AnimateIn();
}

// The portal opens for a departure too, so AnimateIn is right here.
void StateAnimatingOut::Start() {
    spaceship->OnAnimated.Add(this, &StateAnimatingOut::Spaceship_OnAnimated);
    portal->OnAnimatedOut.Add(this, [this] { RaiseOnComplete(); });
    portal->AnimateIn();
    portal->ShowDepartureParticles();
    spaceship->AnimateOut();
}

void StateAnimatingOut::Spaceship_OnAnimated() {
    spaceship->HideImmediately();
    // A kept portal does not close by itself, so the stage ends here; otherwise OnAnimatedOut ends
    // it.
    if (portal->KeepPortalAlive()) RaiseOnComplete();
}

// Along the paths

StateFollowingPath::StateFollowingPath(SpaceshipBigUnit* spaceship, std::vector<PathConfiguration> pathConfigurations)
    : spaceship(spaceship),
      pathConfigurations(std::move(pathConfigurations)),
      current(this->pathConfigurations.front()) {}

void StateFollowingPath::Execute() {
    if (pathDelay > 0) {
        pathDelay -= Time::DeltaTime();
        return;
    }
    // A delay is set to zero as its rest begins, so the next pass gets beyond this line.
    if (TryRest(current.delayBeforeStart)) return;

    Move(current.path);
    if (movementProgress < 1 || TryRest(current.delayBeforeEnd)) return;

    // Keeps what went past the end: 1.03 becomes 0.03 on the next path.
    movementProgress -= 1;
    OnPathCompleted(pathConfigurations[pathConfigurationIndex]);
    // A loop goes round without ending the stage, and rests only in its first round, as the delays
    // in the copy are used up.
    if (current.path->IsLoop()) return;
    if (++pathConfigurationIndex == pathConfigurations.size()) return RaiseOnComplete();

    current = pathConfigurations[pathConfigurationIndex];
}

bool StateFollowingPath::TryRest(float& delay) {
    if (delay <= 0) return false;

    pathDelay = std::exchange(delay, 0);
    spaceship->Jet()->PlayIdle();
    return true;
}

void StateFollowingPath::Move(const BezierSpline* path) {
    const float step = MovementSpeed * Time::DeltaTime();
    SceneObject* ship = spaceship->SpaceshipTransform();
    ship->SetPosition(path->Object()->PointToWorld(path->MoveAlongLocal(movementProgress, step)));

    const Vec3 heading = Math::EulerAngles(Math::LookRotation(path->TangentAt(movementProgress)));
    // Leaves out the x angle, so the ship does not pitch with the path. At 60 frames a second the
    // step is about 0.027, so each frame closes that share of the remaining turn.
    ship->SetRotation(Math::Lerp(ship->Rotation(), Math::Euler(0, heading.y, heading.z), step));
    if (!spaceship->Jet()->IsPlayingFlying()) spaceship->Jet()->PlayFlying();
}

}  // namespace SpaceshipBig::States
