#pragma once

#include "engine/tween/Tween.h"
#include "foundation/pools/PooledObject.h"

class GlowLine;
class PlanetData;

// The beam that marks a move. It swells, holds and shrinks away, also during a pause, and its ends follow their
// planets.
class MovementLine final : public PooledObject {
public:
    void Declare(Fields& fields) override;

    void Initialize() override;
    void Dispose() override;
    void Deactivate() override;

    void ShowLine(Color lineColor, PlanetData* fromPlanet, PlanetData* toPlanet);
    void ShowLine(Color lineColor, Vec3 fromPosition, PlanetData* toPlanet);

private:
    void Stop();
    Tween TweenWidth(float to);
    void FromPlanet_OnPositionChanged();
    void ToPlanet_OnPositionChanged();

    Ref<GlowLine> volumetricLine;
    float defaultLineWidth = 0;  // as authored
    Tween lineSequence;
    Ref<PlanetData> currentFromPlanet;
    Ref<PlanetData> currentToPlanet;
};
