/*
 * Shows one beam between two places and listens to its planets while it is shown. Both ShowLine
 * overloads go through the one with a fixed start, which first clears what an earlier run left.
 * Stop is the common way back to an idle line, used before a new run and when the object is
 * deactivated or disposed of.
 */
#include "levels/lines/MovementLine.h"

#include "battle/planets/PlanetData.h"
#include "engine/content/Fields.h"
#include "engine/render/effects/GlowLine.h"

namespace {

constexpr float ResizeSeconds = 0.8f;
constexpr float HoldSeconds = 1;

}  // namespace

void MovementLine::Declare(Fields& fields) { fields.Add("volumetricLine", volumetricLine); }

void MovementLine::Initialize() {
    // Stop sets the width to 0, so reading it again on a later call could take 0 for the authored
    // width.
    if (!IsInitialized()) defaultLineWidth = volumetricLine->Width();
    PooledObject::Initialize();
}

void MovementLine::Dispose() {
    Stop();
    PooledObject::Dispose();
}

void MovementLine::Deactivate() {
    Stop();
    PooledObject::Deactivate();
}

void MovementLine::ShowLine(Color lineColor, PlanetData* fromPlanet, PlanetData* toPlanet) {
    // This call has to come first: it begins with Stop, which would drop the start planet and its
    // subscription again.
    ShowLine(lineColor, fromPlanet->Position(), toPlanet);
    currentFromPlanet = fromPlanet;
    fromPlanet->OnPositionChanged.Add(this, &MovementLine::FromPlanet_OnPositionChanged);
}

void MovementLine::ShowLine(Color lineColor, Vec3 fromPosition, PlanetData* toPlanet) {
    Stop();
    volumetricLine->SetColor(lineColor);
    volumetricLine->SetStart(fromPosition);
    volumetricLine->SetEnd(toPlanet->Position());
    currentToPlanet = toPlanet;
    toPlanet->OnPositionChanged.Add(this, &MovementLine::ToPlanet_OnPositionChanged);

    // A full run takes 0.8 + 1 + 0.8 = 2.6 seconds.
    lineSequence = Tween::Sequence(this)
                       .Unscaled()
                       .Append(TweenWidth(defaultLineWidth))
                       .Wait(HoldSeconds)
                       .Append(TweenWidth(0))
                       .OnComplete([this] { OnObjectPurposeFinished(); });
}

void MovementLine::Stop() {
    lineSequence.Kill();
    volumetricLine->SetWidth(0);
    for (Ref<PlanetData>* planet : {&currentFromPlanet, &currentToPlanet}) {
        // Unsubscribes before the reference is cleared, since the handlers use it without a check.
        // A line with a fixed start has no start planet, hence the test.
        if (*planet) (*planet)->OnPositionChanged.RemoveAll(this);
        *planet = nullptr;
    }
}

Tween MovementLine::TweenWidth(float to) {
    return Tween::Property(this, volumetricLine, &GlowLine::Width, &GlowLine::SetWidth, to, ResizeSeconds)
        .Eased(Ease::InOutSine);
}

void MovementLine::FromPlanet_OnPositionChanged() { volumetricLine->SetStart(currentFromPlanet->Position()); }

void MovementLine::ToPlanet_OnPositionChanged() { volumetricLine->SetEnd(currentToPlanet->Position()); }
