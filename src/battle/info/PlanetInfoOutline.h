#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Renderer;

// The rim around a planet: it pulses while the planet is selected, and flashes once when a move targets it. It also
// runs while the game is paused.
class PlanetInfoOutline final : public Component {
public:
    enum class State { Selected, Unselected, Punched };

    void Declare(Fields& fields) override;

    void Initialize();
    void TriggerState(State state);

    State CurrentState() const { return currentState; }

private:
    void AnimateSelected();
    void AnimateUnselected();
    void AnimatePunched();
    // Shows the rim, and starts an empty sequence in place of the running one.
    Tween Begin(State state);
    Tween Fade(float from, float to, float seconds, Ease ease);
    void HideRim();

    Ref<Renderer> outlineRim;

    State currentState = State::Unselected;
    Tween rimSequence;
};
