/*
 * Animates the rim's alpha through one sequence, which is replaced whenever an animation begins.
 * TriggerState picks the animation, and currentState keeps a repeated Selected or Unselected from
 * restarting it. HideRim disables the renderer and returns the state to Unselected.
 */
#include "battle/info/PlanetInfoOutline.h"

#include "engine/content/Fields.h"
#include "engine/render/Renderer.h"

namespace {

constexpr ShaderProperty RimAlpha{"_Alpha"};
constexpr float AnimationTime = 0.6f;  // seconds of one rise or fall
constexpr float AnimationMaxAlpha = 0.6f;

}  // namespace

void PlanetInfoOutline::Declare(Fields& fields) { fields.Add("outlineRim", outlineRim); }

void PlanetInfoOutline::Initialize() {
    outlineRim->Properties().SetFloat(RimAlpha, 0);
    HideRim();
}

void PlanetInfoOutline::TriggerState(State state) {
    switch (state) {
        case State::Selected: AnimateSelected(); break;
        case State::Unselected: AnimateUnselected(); break;
        case State::Punched: AnimatePunched(); break;
    }
}

void PlanetInfoOutline::AnimateSelected() {
    if (currentState == State::Selected) return;

    Begin(State::Selected)
        .Append(Fade(0, AnimationMaxAlpha, AnimationTime, Ease::InOutSine))
        .Append(Fade(AnimationMaxAlpha, 0, AnimationTime, Ease::InOutSine))
        .Repeat();
}

void PlanetInfoOutline::AnimateUnselected() {
    if (currentState == State::Unselected) return;

    const float alpha = outlineRim->Properties().GetFloat(RimAlpha);
    // Fades from the alpha of the moment, in a time proportional to it: 0.6 takes 0.18 seconds,
    // 0.3 takes 0.09.
    Begin(State::Unselected).Append(Fade(alpha, 0, alpha * AnimationTime / 2, Ease::OutSine)).OnComplete([this] {
        HideRim();
    });
}

// There is no guard here, so a new punch restarts the flash. It also replaces a selection's pulse
// and ends in Unselected, after which Selected can start the pulse again.
void PlanetInfoOutline::AnimatePunched() {
    Begin(State::Punched)
        .Append(Fade(0, AnimationMaxAlpha, AnimationTime, Ease::OutSine))
        .Append(Fade(AnimationMaxAlpha, 0, AnimationTime, Ease::InSine))
        .OnComplete([this] { HideRim(); });
}

Tween PlanetInfoOutline::Begin(State state) {
    currentState = state;
    outlineRim->SetEnabled(true);
    // The old sequence has to go, or both would write the alpha and its completion could hide the
    // rim too early.
    rimSequence.Kill();
    rimSequence = Tween::Sequence(this).Unscaled();
    return rimSequence;
}

Tween PlanetInfoOutline::Fade(float from, float to, float seconds, Ease ease) {
    const auto setAlpha = [this](float alpha) { outlineRim->Properties().SetFloat(RimAlpha, alpha); };
    return Tween::FromTo(this, from, to, seconds, setAlpha).Eased(ease);
}

void PlanetInfoOutline::HideRim() {
    outlineRim->SetEnabled(false);
    currentState = State::Unselected;
}
