#pragma once

#include "battle/planets/PlanetOrbitData.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "foundation/settings/PlayerName.h"

class BezierSpline;
class Line;

// The closed path of a moving planet, drawn as a faint line in its owner's colour. It stands under the world root where
// the planet started, and measures in that space, so the root may be moved and scaled.
class PlanetOrbit final : public Component {
public:
    Event<Vec3> OnPositionOnOrbitChanged;  // relative to the world root

    void Declare(Fields& fields) override;

    void LoadData(const PlanetOrbitData& orbitData);
    PlanetOrbitData GenerateData() const;
    // Lays the line along the loaded path. It stays transparent until AnimateIn.
    void Initialize();
    void Execute();

    void AnimateIn();
    void SetOwnerColor(PlayerName ownerName);
    void AnimateOwnerColor(PlayerName ownerName);
    void Toggle(bool orbitEnabled);

private:
    Color LineColor() const;
    Color ColorFor(PlayerName ownerName) const;
    // Each leaves the other's channels alone, so a fade and a change of colour can run together.
    void SetAlpha(float alpha);
    void SetColor(Color color);

    // Both are on this object.
    Ref<Line> orbitLineRenderer;
    Ref<BezierSpline> bezierSpline;

    float movementSpeed = 1;  // distance a second
    bool isMovementForward = true;
    float movementProgress = 0;  // 0 to 1 round the path
    Color defaultColor;
    Tween lineAlphaTweener;
    Tween lineColorTweener;
};
