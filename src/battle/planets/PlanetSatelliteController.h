#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class PlanetSatellite;

// The pivot at a planet's centre that carries its satellite round. The satellite spirals up from the surface, and
// circles until it explodes.
class PlanetSatelliteController final : public Component {
public:
    enum class State { NoSatellite, SatelliteLaunching, SatelliteOrbiting, SatelliteExploding };

    Event<Vec3> OnSatelliteMoves;  // relative to the world root, in every frame while there is a satellite

    void Declare(Fields& fields) override;

    void Initialize(float planetScale);
    void Execute();

    // Starts from the surface again if there is a satellite already.
    void AnimateIn();
    void Explode();
    void HideImmediately();

    bool HasSatellite() const {
        return currentState == State::SatelliteLaunching || currentState == State::SatelliteOrbiting;
    }

private:
    Ref<PlanetSatellite> satellite;

    State currentState = State::NoSatellite;
    float positionScale = 1;
    float currentSpeed = 0;  // of the pivot, in degrees a second
    Tween sequence;
};
