#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Animator;
class ParticleSystem;

// The player's own craft. It flies in from beside the camera, circles its parent's origin while it projects the
// hologram, and dives into that point to start a level. All its positions are local, and all its time is scaled.
class Satellite final : public Component {
public:
    enum class IndicatorState { InitialState = 1, MovingToTarget, OrbitingTarget };

    Event<> OnSatelliteFlyIntoSceneComplete;  // it is not orbiting yet
    Event<> OnGameStartingAnimationComplete;  // it is hidden already

    void Declare(Fields& fields) override;

    void Initialize() { indicatorState = IndicatorState::InitialState; }
    void Dispose() { movementSequence.Kill(); }

    void SetOrbitRadius(float radius) { orbitRadius = radius; }
    bool IsOrbiting() const { return indicatorState == IndicatorState::OrbitingTarget; }

    // Each ends the flight under way. A flight arrives at the orbit's height, whatever that of the target.
    void FlyIntoSceneInitially(Vec3 startingPosition, Vec3 target) { PrepareForMoving(startingPosition, target); }
    void FlyIntoScene(Vec3 startingPosition, Vec3 target);
    void PlayGameStartingAnimation();
    void HideImmediately();

private:
    void Update() override;

    Tween PrepareForMoving(Vec3 startingPosition, Vec3 target);
    void HandleOnSatelliteFlewIntoScene();
    void LeaveOrbit();
    Quat FlatRotationTowards(Vec3 point) const;
    void LookAtTargetPosition(Vec3 point, float speed);

    Ref<Animator> satelliteAnimator;
    std::vector<Ref<ParticleSystem>> satelliteParticles;  // the beam
    float xTilt = 30;
    float orbitMovementSpeed = 6;  // degrees a second, and also the most units a second
    float orbitRotationSpeed = 30;
    float initialLookAtTargetSpeed = 8;
    float yPosAtPlanet = 3;
    float lookAtTargetSpeed = 50;
    float normalFlyInDuration = 1.5f;
    float distanceToFlyInFast = 25;
    float fastFlyInDuration = 0.5f;

    float orbitRadius = 0;  // half the side of the square that the orbit stays in
    IndicatorState indicatorState = IndicatorState::InitialState;
    Tween movementSequence;
};
