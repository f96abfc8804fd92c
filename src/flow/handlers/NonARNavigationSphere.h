#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class ParticleSystem;

// The glowing dial under the level that shows how the camera turns. It stays lit through the hologram stage, and in a
// battle only while the camera is turning. It runs in unscaled time.
class NonARNavigationSphere final : public Component {
public:
    enum class State { Hidden, Showing, AlwaysShowing };

    void Declare(Fields& fields) override;

    void Initialize();
    void Execute();
    void Dispose();

    State CurrentState() const { return currentState; }
    void TryShow();    // for a moment
    void ForceShow();  // until StopShow
    void StopShow();
    void SetVisualsPosition(Vec3 horizontalPosition, float scale);

private:
    struct Part {
        Ref<ParticleSystem> particles;
        Color color;  // of its material, as authored
    };

    void ShowFromHidden(State state);
    void SetOpacity(float opacity);

    Ref<ParticleSystem> navigationSphereParticle;
    float inactiveTimeToDisableParticle = 0.7f;  // seconds
    float fadeOutDuration = 1.2f;

    std::vector<Part> parts;
    State currentState = State::Hidden;
    float lastInteractionTime = 0;
    Tween scaleAndPositionSequence;
    Tween fadeOutSequence;
};
