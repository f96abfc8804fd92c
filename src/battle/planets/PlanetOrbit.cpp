/*
 * Turns orbit data into a spline, draws the spline as a line and moves a position along it with
 * each Execute. LoadData must come before Initialize, which samples the path just once. The
 * position goes out through an event, and nothing here moves a planet. The fade and the owner's
 * colour both live in the line's material, which the setters read back before they write.
 */
#include "battle/planets/PlanetOrbit.h"

#include "battle/players/PlayerColor.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/effects/Line.h"
#include "engine/scene/BezierSpline.h"

namespace {

constexpr int LineSegments = 50;
constexpr float FadeTime = 1;  // seconds, also of a change of colour

}  // namespace

void PlanetOrbit::Declare(Fields& fields) {
    fields.Add("orbitLineRenderer", orbitLineRenderer);
    fields.Add("bezierSpline", bezierSpline);
}

void PlanetOrbit::LoadData(const PlanetOrbitData& orbitData) {
    std::vector<BezierSpline::Point> points;
    points.reserve(orbitData.Points.size());
    for (const PlanetOrbitData::Point& point : orbitData.Points) {
        // The handle mode is carried over by its number, here and in GenerateData, so both enums
        // must list their modes in the same order.
        points.push_back({point.LocalPosition, point.LocalRotation, point.LocalScale,
                          point.PrecedingControlPointLocalPosition, point.FollowingControlPointLocalPosition,
                          static_cast<BezierSpline::HandleMode>(point.HandleMode)});
    }
    bezierSpline->SetPoints(std::move(points));
    movementSpeed = orbitData.MovementSpeed;
    isMovementForward = orbitData.IsMovementForward;
}

PlanetOrbitData PlanetOrbit::GenerateData() const {
    PlanetOrbitData orbitData{.MovementSpeed = movementSpeed, .IsMovementForward = isMovementForward};
    for (const BezierSpline::Point& point : bezierSpline->Points()) {
        orbitData.Points.push_back({point.position, point.rotation, point.scale, point.precedingControlPoint,
                                    point.followingControlPoint,
                                    static_cast<PlanetOrbitData::HandleMode>(point.handleMode)});
    }
    return orbitData;
}

void PlanetOrbit::Initialize() {
    orbitLineRenderer->SetPositionCount(LineSegments);
    for (int index = 0; index < LineSegments; ++index) {
        // The samples run from 0 to 0.98 in steps of 0.02. On a closed path, 1 would be the first
        // point again.
        orbitLineRenderer->SetPosition(index, bezierSpline->LocalPointAt(static_cast<float>(index) / LineSegments));
    }
    // Read before an owner's colour is set, or an orbit without an owner would later return to
    // that colour.
    defaultColor = LineColor();
    SetAlpha(0);
}

void PlanetOrbit::Execute() {
    const float distance = (isMovementForward ? movementSpeed : -movementSpeed) * Time::DeltaTime();
    const Vec3 point = bezierSpline->MoveAlongLocal(movementProgress, distance);
    // Keeps the progress in range in both directions: 1.02 becomes 0.02, and -0.01 becomes 0.99.
    movementProgress = Math::Repeat(movementProgress, 1);
    // Takes the point out of this object's space by its rotation and position; its scale is not
    // applied.
    OnPositionOnOrbitChanged(Object()->LocalPosition() + Object()->LocalRotation() * point);
}

void PlanetOrbit::AnimateIn() {
    lineAlphaTweener.Kill();
    lineAlphaTweener =
        Tween::FromTo(this, 0, 1, FadeTime, [this](float alpha) { SetAlpha(alpha); }).Eased(Ease::InOutSine);
}

void PlanetOrbit::SetOwnerColor(PlayerName ownerName) {
    // A colour tween still running would otherwise overwrite the new colour.
    lineColorTweener.Kill();
    SetColor(ColorFor(ownerName));
}

void PlanetOrbit::AnimateOwnerColor(PlayerName ownerName) {
    lineColorTweener.Kill();
    // The target's alpha has no effect, as SetColor keeps the line's own.
    lineColorTweener =
        Tween::Property(this, this, &PlanetOrbit::LineColor, &PlanetOrbit::SetColor, ColorFor(ownerName), FadeTime)
            .Eased(Ease::InOutSine);
}

void PlanetOrbit::Toggle(bool orbitEnabled) { Object()->SetActive(orbitEnabled); }

Color PlanetOrbit::LineColor() const { return orbitLineRenderer->MaterialInstance()->MainColor(); }

Color PlanetOrbit::ColorFor(PlayerName ownerName) const {
    return ownerName == PlayerName::None ? defaultColor : PlayerColor(ownerName);
}

void PlanetOrbit::SetAlpha(float alpha) {
    orbitLineRenderer->MaterialInstance()->SetMainColor(LineColor().WithAlpha(alpha));
}

void PlanetOrbit::SetColor(Color color) {
    orbitLineRenderer->MaterialInstance()->SetMainColor(color.WithAlpha(LineColor().a));
}
