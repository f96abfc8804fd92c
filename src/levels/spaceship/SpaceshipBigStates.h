#pragma once

#include <vector>

#include "levels/spaceship/SpaceshipBigController.h"

namespace SpaceshipBig::States {

enum class StateType { WaitingForPortal, AnimatingIn, FollowingPath, AnimatingOut };

// A stage of the big spaceship's flight. Its controller drops it as it completes.
class State : public Shared<State> {
public:
    Event<StateType> OnComplete;

    virtual StateType Type() const = 0;
    virtual void Start() {}
    virtual void Execute() {}
    virtual void Stop() {}

protected:
    void RaiseOnComplete();
};

class StateWaitingForPortal final : public State {
public:
    explicit StateWaitingForPortal(float delayBeforePortal) : delayBeforePortal(delayBeforePortal) {}

    StateType Type() const override { return StateType::WaitingForPortal; }
    void Execute() override;

private:
    float delayBeforePortal;  // seconds left
};

// The ship passes through a portal, one way or the other.
class StateAtPortal : public State {
public:
    StateAtPortal(SpaceshipBigPortal* portal, SpaceshipBigUnit* spaceship);

    void Stop() override;

protected:
    Ref<SpaceshipBigPortal> portal;
    Ref<SpaceshipBigUnit> spaceship;
};

class StateAnimatingIn final : public StateAtPortal {
public:
    using StateAtPortal::StateAtPortal;

    StateType Type() const override { return StateType::AnimatingIn; }
    void Start() override;
};

class StateFollowingPath final : public State {
public:
    using PathConfiguration = SpaceshipBigController::PathConfiguration;

    Event<const PathConfiguration&> OnPathCompleted;

    StateFollowingPath(SpaceshipBigUnit* spaceship, std::vector<PathConfiguration> pathConfigurations);

    StateType Type() const override { return StateType::FollowingPath; }
    void Execute() override;

private:
    // Uses the delay up.
    bool TryRest(float& delay);
    void Move(const BezierSpline* path);

    Ref<SpaceshipBigUnit> spaceship;
    std::vector<PathConfiguration> pathConfigurations;
    size_t pathConfigurationIndex = 0;
    PathConfiguration current;  // with the delays that are still to come
    float pathDelay = 0;        // seconds left of a rest
    float movementProgress = 0;
};

// It ends when the ship has gone if the portal is kept, and else when the portal has closed.
class StateAnimatingOut final : public StateAtPortal {
public:
    using StateAtPortal::StateAtPortal;

    StateType Type() const override { return StateType::AnimatingOut; }
    void Start() override;

private:
    void Spaceship_OnAnimated();
};

}  // namespace SpaceshipBig::States
