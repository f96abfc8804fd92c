#include "battle/info/PlanetInfoGraphColonizationHelper.h"

#include "battle/info/PlanetInfoGraphGradientHelper.h"
#include "battle/planets/PlanetData.h"
#include "engine/core/Time.h"
#include "engine/render/effects/Line.h"

namespace {

constexpr float HalfCircleColorPos = 0.5f;
constexpr float MinCircleColonizationFill = 0.49f;  // the smoothing never quite arrives

}  // namespace

void PlanetInfoGraphColonizationHelper::Initialize(Line* ring) { markerLineRenderer = ring; }

void PlanetInfoGraphColonizationHelper::Restart() {
    targetColonizationProgress = 0;
    curColonizingColorPos = 0;
}

void PlanetInfoGraphColonizationHelper::Execute() {
    if (!isColonizing || targetColonizationProgress < 1) return;

    // The fill heads for the full ring, the faster the further it lags, and is held back at what has been earned.
    const float earned =
        HalfCircleColorPos * static_cast<float>(targetColonizationProgress) / PlanetData::FullOwnership;
    float& fill = curColonizingColorPos;
    float velocity = std::abs(earned - fill);
    const float smoothTime = fill > 0 ? earned * HalfCircleColorPos / fill : Math::Infinity;
    fill =
        Math::Clamp(Math::SmoothDamp(fill, HalfCircleColorPos, velocity, smoothTime, Time::DeltaTime()), 0.0f, earned);
    markerLineRenderer->SetGradient(PlanetInfoGraphGradientHelper::CreateGradientForColonization(colonizerColor, fill));

    if (targetColonizationProgress == PlanetData::FullOwnership && fill >= MinCircleColonizationFill) {
        isColonizing = false;
        OnGraphColonizationComplete();
    }
}
