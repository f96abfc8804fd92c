/*
 * Runs a flight as a chain of states, of which one at most is active. Initialize builds the
 * portals and the ship, and has to precede AnimateIn and HideImmediately. Each state reports its
 * end through OnComplete, and State_OnComplete then starts the next one. Execute hands its calls
 * to the active state and does nothing without one.
 */
#include "levels/spaceship/SpaceshipBigController.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/scene/BezierSpline.h"
#include "levels/spaceship/SpaceshipBigPortal.h"
#include "levels/spaceship/SpaceshipBigStates.h"
#include "levels/spaceship/SpaceshipBigUnit.h"

using namespace SpaceshipBig::States;

namespace {

constexpr float PortalDistance = -6.6f;  // from a flight's end, along the direction into the path

}  // namespace

void SpaceshipBigController::PathConfiguration::Declare(Fields& fields) {
    fields.Add("path", path);
    fields.Add("delayBeforeStart", delayBeforeStart);
    fields.Add("delayBeforeEnd", delayBeforeEnd);
}

void SpaceshipBigController::Declare(Fields& fields) {
    fields.Add("portalPrefab", portalPrefab);
    fields.Add("spaceshipBigPrefab", spaceshipBigPrefab);
    fields.Add("delayBeforePortal", delayBeforePortal);
    fields.Required("pathConfigurations", pathConfigurations);
    // Initialize relies on this: it takes the first and last path, and their end points, without
    // testing for empty lists.
    fields.Check(
        "pathConfigurations",
        [this] {
            const auto isPath = [](const PathConfiguration& each) { return each.path->Points().size() >= 2; };
            return !pathConfigurations.empty() && std::ranges::all_of(pathConfigurations, isPath);
        },
        "needs a path, and each path two points");
}

void SpaceshipBigController::Initialize(bool keepPortalSource, bool keepPortalDestination) {
    const BezierSpline* firstPath = pathConfigurations.front().path;
    const BezierSpline::Point& first = firstPath->Points().front();
    portalSource = CreatePortal(firstPath, first.position, first.followingControlPoint, keepPortalSource);

    const BezierSpline* lastPath = pathConfigurations.back().path;
    const BezierSpline::Point& last = lastPath->Points().back();
    portalDestination = CreatePortal(lastPath, last.position, last.precedingControlPoint, keepPortalDestination);

    // Comes after the portals, since the ship is given the transforms of both.
    spaceshipBig = spaceshipBigPrefab.Instantiate(Object());
    spaceshipBig->Initialize(portalSource->PortalTransform(), portalDestination->PortalTransform());
}

SpaceshipBigPortal* SpaceshipBigController::CreatePortal(const BezierSpline* path, Vec3 endPoint, Vec3 controlPoint,
                                                         bool keep) {
    // The direction runs from the end point into the path, and the negative distance turns it
    // round. With the end at 0, 0, 0 and the control point at 0, 0, 3 the portal lies at 0, 0,
    // -6.6. The two points have to differ, or there is no direction. All this is in the path's
    // local space and is converted to world space below.
    const Vec3 place = endPoint + PortalDistance * Math::Normalized(controlPoint - endPoint);
    SpaceshipBigPortal* portal = portalPrefab.Instantiate(Object());
    portal->PortalTransform()->SetPosition(path->Object()->PointToWorld(place));
    // Both portals face into the path, the destination too, so the ship meets that one from the
    // front.
    portal->PortalTransform()->LookAt(path->Object()->PointToWorld(controlPoint));
    portal->Initialize(keep);
    return portal;
}

void SpaceshipBigController::AnimateIn() {
    // Without a delay the waiting state is left out altogether.
    StartState(delayBeforePortal > 0 ? StateType::WaitingForPortal : StateType::AnimatingIn);
}

void SpaceshipBigController::Execute() {
    // The copy keeps the state alive during its own call: if it completes there, StartState
    // replaces the member, which may hold the last other reference.
    if (const std::shared_ptr<State> running = state) running->Execute();
}

void SpaceshipBigController::HideImmediately() {
    // Comes first, so that no state goes on moving the portals or the ship once they are hidden.
    StopState();
    portalSource->HideImmediately();
    portalDestination->HideImmediately();
    spaceshipBig->HideImmediately();
}

std::shared_ptr<State> SpaceshipBigController::CreateState(StateType type) {
    if (type == StateType::WaitingForPortal) return std::make_shared<StateWaitingForPortal>(delayBeforePortal);
    if (type == StateType::AnimatingIn) return std::make_shared<StateAnimatingIn>(portalSource, spaceshipBig);
    if (type == StateType::AnimatingOut) return std::make_shared<StateAnimatingOut>(portalDestination, spaceshipBig);

    // Every type not handled above ends up here, so a new state needs its own line before this
    // one.
    auto following = std::make_shared<StateFollowingPath>(spaceshipBig, pathConfigurations);
    // Passes each finished path on to the controller's own event of the same name.
    following->OnPathCompleted.Add(this, [this](const PathConfiguration& path) { OnPathCompleted(path); });
    return following;
}

void SpaceshipBigController::StartState(StateType type) {
    // The former state is stopped before the next is created, so two never work on the ship at
    // once.
    StopState();
    state = CreateState(type);
    state->OnComplete.Add(this, &SpaceshipBigController::State_OnComplete);
    state->Start();
}

void SpaceshipBigController::StopState() {
    if (!state) return;

    // Unsubscribed first, so that a state which reports its end while being stopped cannot start
    // the next one.
    state->OnComplete.RemoveAll(this);
    // The member is already null while Stop runs, so a nested call to StopState returns at once.
    std::exchange(state, nullptr)->Stop();
}

void SpaceshipBigController::State_OnComplete(StateType type) {
    switch (type) {
        case StateType::WaitingForPortal: return StartState(StateType::AnimatingIn);
        case StateType::AnimatingIn: return StartState(StateType::FollowingPath);
        case StateType::FollowingPath: return StartState(StateType::AnimatingOut);
        // The state is cleared before the event, so a listener finds the controller idle and may
        // start another flight.
        case StateType::AnimatingOut: StopState(); return OnAnimatedOut();
    }
}
