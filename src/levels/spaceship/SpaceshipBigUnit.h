#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class ParticleSystem;
class Renderer;

// The big spaceship's engines.
class SpaceshipBigUnitJet final : public Component {
public:
    enum class State { Stopped, Idle, Flying };

    void Declare(Fields& fields) override;

    void PlayIdle() { Enter(State::Idle); }
    void PlayFlying() { Enter(State::Flying); }
    void Stop() { Enter(State::Stopped); }
    bool IsPlayingFlying() const { return state == State::Flying; }

private:
    void Enter(State newState);

    std::vector<Ref<ParticleSystem>> jetIdleParticles;
    std::vector<Ref<ParticleSystem>> jetFlyingParticles;
    State state = State::Stopped;
};

// The big spaceship, and its ways out of one portal and into another. It shares its parent with both portals, and the
// way out ends at that parent's origin.
class SpaceshipBigUnit final : public Component {
public:
    Event<bool> OnAnimated;  // true when it has come out, false when it has gone in

    void Declare(Fields& fields) override;

    void Initialize(SceneObject* sourcePortal, SceneObject* destinationPortal);
    void AnimateIn();
    void AnimateOut();
    void SetStartingScale();
    void ToggleSpaceship(bool isEnabled);
    void HideImmediately();
    void TryKillSequence() { sequence.Kill(); }

    SceneObject* SpaceshipTransform() const { return Object(); }
    SpaceshipBigUnitJet* Jet() const { return jet; }

private:
    Ref<SpaceshipBigUnitJet> jet;
    Ref<Renderer> spaceshipRenderer;

    Ref<SceneObject> source;
    Ref<SceneObject> destination;
    Tween sequence;
};
