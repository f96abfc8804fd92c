#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

class BezierSpline;
class SpaceshipBigPortal;
class SpaceshipBigUnit;
namespace SpaceshipBig::States {
class State;
enum class StateType;
}  // namespace SpaceshipBig::States

// One flight of the big spaceship: after a wait it comes out of a portal, follows its paths and leaves through a second
// portal. The first path begins at this object's origin, each joins the next, and they are nearly level, since the ship
// never pitches. A closed loop is flown for ever.
class SpaceshipBigController final : public Component {
public:
    struct PathConfiguration {
        void Declare(Fields& fields);

        Ref<BezierSpline> path;
        float delayBeforeStart = 0;  // seconds that the ship rests at either end
        float delayBeforeEnd = 0;
    };

    Event<> OnAnimatedOut;
    Event<const PathConfiguration&> OnPathCompleted;

    void Declare(Fields& fields) override;

    // A portal that is kept stays open until its owner closes it.
    void Initialize(bool keepPortalSource, bool keepPortalDestination);
    void AnimateIn();
    void Execute();
    void HideImmediately();

    const std::vector<PathConfiguration>& PathConfigurations() const { return pathConfigurations; }
    const Template<SpaceshipBigUnit>& SpaceshipBigPrefab() const { return spaceshipBigPrefab; }
    SpaceshipBigPortal* PortalSource() const { return portalSource; }
    SpaceshipBigPortal* PortalDestination() const { return portalDestination; }

private:
    using State = SpaceshipBig::States::State;
    using StateType = SpaceshipBig::States::StateType;

    void OnDestroyed() override { StopState(); }
    SpaceshipBigPortal* CreatePortal(const BezierSpline* path, Vec3 endPoint, Vec3 controlPoint, bool keep);
    std::shared_ptr<State> CreateState(StateType type);
    void StartState(StateType type);
    void StopState();
    void State_OnComplete(StateType type);

    Template<SpaceshipBigPortal> portalPrefab;
    Template<SpaceshipBigUnit> spaceshipBigPrefab;
    float delayBeforePortal = 30;  // seconds
    std::vector<PathConfiguration> pathConfigurations;

    Ref<SpaceshipBigPortal> portalSource;
    Ref<SpaceshipBigPortal> portalDestination;
    Ref<SpaceshipBigUnit> spaceshipBig;
    std::shared_ptr<State> state;
};
