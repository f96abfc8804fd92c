#pragma once

#include "foundation/pools/ObjectPoolController.h"

class PlanetData;

// Shows a pooled line for each move, or none when the pool is exhausted. Its object lies at the world root's origin.
class MovementLineManager final : public Component {
public:
    void Declare(Fields& fields) override;

    void Initialize() { linePoolController.Initialize(Object()); }
    void Dispose() { linePoolController.Dispose(); }

    void ShowLine(Color color, PlanetData* fromPlanet, PlanetData* toPlanet);
    void ShowLine(Color color, Vec3 fromPosition, PlanetData* toPlanet);
    void HideLinesImmediately() { linePoolController.DeactivateAllActiveInPool(); }

private:
    ObjectPoolController linePoolController;
};
