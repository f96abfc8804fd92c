/*
 * Keeps the quality and the render scale in one State for the run, which the static getters and
 * setters share.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Math.h"
#include "engine/core/PerRun.h"

namespace {

constexpr float MinRenderScale = 0.1f;
constexpr float MaxRenderScale = 2;

struct State {
    RenderQuality quality = RenderQuality::Good;
    float renderScale = 1;
};
PerRun<State> state;

}  // namespace

RenderQuality RenderSettings::Quality() { return state->quality; }

void RenderSettings::SetQuality(RenderQuality quality) { state->quality = quality; }

float RenderSettings::RenderScale() { return state->renderScale; }

void RenderSettings::SetRenderScale(float scale) {
    // A scale of 3 is stored as 2, and one of 0 as 0.1.
    state->renderScale = Math::Clamp(scale, MinRenderScale, MaxRenderScale);
}
