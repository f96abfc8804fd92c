#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

class Animator;
class ParticleSystem;

// The player's satellite as the finale shows it.
class EndSequenceSatellite final : public Component {
public:
    void Declare(Fields& fields) override;

    void AnimateOrbiting() { Animate(false); }
    void AnimateFlying() { Animate(true); }
    void StopAnimating();
    void Toggle(bool isEnabled) { Object()->SetActive(isEnabled); }
    void ToggleBeam(bool isEnabled);

private:
    void Animate(bool isFlying);

    Ref<Animator> animator;
    std::vector<Ref<ParticleSystem>> particles;
};

// Stands in a portal, facing as it does. Its satellite flies in, scans the portal from all around, and goes through.
class EndSequenceSatelliteController final : public Component {
public:
    Event<> OnEnteringPortal;
    Event<> OnAnimatedOut;

    void Declare(Fields& fields) override;

    void Initialize();
    void AnimateIn(float delay);
    void HideImmediately();

private:
    void CirclePortal();
    void PrepareToEnterPortal();
    void EnterPortal();

    Template<EndSequenceSatellite> satellitePrefab;
    Ref<SceneObject> satelliteStartPoint;  // it should look at the portal
    Ref<SceneObject> satelliteOrbitPoint;

    Ref<EndSequenceSatellite> satellite;
    Tween sequence;
};
