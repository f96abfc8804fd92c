/*
 * Turns gestures, idle turning and changes of view into poses of a nested camera rig. Execute
 * polls the gestures, adds the followed object's drift and then applies the idle turn. A change of
 * view first enters its orbit, which sets the centre, the limits and the radius, and only then
 * starts a flight, which reads them. Until a flight completes, one flag holds off both input and
 * the idle turn.
 */
#include "flow/camera/CameraController.h"

#include <algorithm>
#include <optional>

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "levels/data/LevelCameraData.h"

namespace {

constexpr float TouchMoveSpeed = 0.1f;  // degrees a pixel
constexpr float TouchHorizontalSensitivity = 0.1f;
constexpr float PinchMultiplier = 12;  // units a centimetre
constexpr float PinchLerpMultiplier = 30;
constexpr float ZoomedInDefaultAngle = 10;
constexpr float OverviewMaxAngle = 70;

constexpr float TimeToAutoRotate = 1;
constexpr float RotateVelocity = 0.1f;  // degrees a frame
constexpr float SmoothRotateTime = 3;

// A set-up that turns or travels less than this leaves the field of view alone.
constexpr float SmallTurn = 15;
constexpr float SmallTravel = 15;

// The fly-by lingers at its planet, closing in from this far beyond the usual distance to as far within it.
constexpr float LingerSeconds = 9;
constexpr float LingerDistance = 2;
constexpr float LingerTilt = -8;

// The field of view widens from a flight's start, and is back to normal when the camera arrives.
struct Kick {
    float fieldOfView;
    float seconds;  // each way
};

}  // namespace

struct CameraController::Flight {
    float seconds = 0;
    std::optional<Kick> kick;
    float turnDelay = 0;
    // Takes the whole flight unless given, which works only while `seconds` is declared ahead of
    // it.
    float turnSeconds = seconds;

    static const Flight Adjust, SetUp, Zoom, Hop, FlyBy;
};

const CameraController::Flight CameraController::Flight::Adjust{1.2f, std::nullopt};
const CameraController::Flight CameraController::Flight::SetUp{1.2f, Kick{70, 0.6f}};
const CameraController::Flight CameraController::Flight::Zoom{1.2f, Kick{100, 0.6f}};
// The move ends at 1.2 seconds, but the turn runs from 1 to 1.8, so the flight completes at 1.8.
// The view widens until 0.5 and narrows from 0.7 to 1.2.
const CameraController::Flight CameraController::Flight::Hop{1.2f, Kick{120, 0.5f}, 1, 0.8f};
const CameraController::Flight CameraController::Flight::FlyBy{2, Kick{100, 1}};

void CameraController::Declare(Fields& fields) {
    fields.Add("targetCameraHandler", targetCameraHandler);
    fields.Add("targetCamera", targetCamera);
    fields.Add("zoomedInMinMaxAngle", zoomedInMinMaxAngle);
    fields.Add("zoomedInMinMaxRadius", zoomedInMinMaxRadius);
}

void CameraController::Initialize() {
    Object()->SetActive(true);
    defaultFieldOfView = targetCamera->FieldOfView();

    onScreenGestureHandler = {};
    onScreenGestureHandler.OnDrag.Add(this, &CameraController::OnScreenGestureHandler_OnDrag);
    onScreenGestureHandler.OnPinch.Add(this, &CameraController::OnScreenGestureHandler_OnPinch);
    onScreenGestureHandler.OnTouchReleased.Add(this, [this] { OnCameraTouchReleased(); });
}

void CameraController::Execute() {
    onScreenGestureHandler.Execute();
    if (followee) followeeDrift = followee->LocalPosition() - followeeOriginalPosition;
    Object()->SetLocalPosition(positionOffset + followeeDrift);
    if (isAutoRotate) AutoRotate();
}

void CameraController::Dispose() {
    onScreenGestureHandler.OnDrag.RemoveAll(this);
    onScreenGestureHandler.OnPinch.RemoveAll(this);
    moveSequence.Kill();
}

SceneObject* CameraController::TargetCameraTransform() const { return targetCamera->Object(); }

// The camera sits on the pivot's negative z axis, so a local z of -12 is a distance of 12.
float CameraController::Distance() const { return -TargetCameraTransform()->LocalPosition().z; }

void CameraController::SetDistance(float distance) {
    const Vec3 position = TargetCameraTransform()->LocalPosition();
    TargetCameraTransform()->SetLocalPosition({position.x, position.y, -distance});
}

// Turning and zooming

void CameraController::OnScreenGestureHandler_OnDrag(const DragData& drag) {
    if (AcceptsInput()) Move(-drag.EndPosition.x, drag.EndPosition.y, TouchMoveSpeed);
}

void CameraController::OnScreenGestureHandler_OnPinch(float pinch) {
    if (!AcceptsInput()) return;

    // At 60 frames a second the last factor is 0.5, so a pinch of 1 brings the camera 6 units
    // closer; from 30 frames down it stays at 1, for 12 units.
    const float approach = PinchMultiplier * pinch * Math::Clamp01(Time::UnscaledDeltaTime() * PinchLerpMultiplier);
    currentRadius = Math::Clamp(Distance() - approach, current.minMaxRadius.x, current.minMaxRadius.y);
    SetDistance(currentRadius);
}

void CameraController::Move(float horizontal, float vertical, float velocity) {
    const Vec3 from = targetCameraHandler->LocalEulerAngles();
    // Euler angles may come as 0 to 360, while the limits can be negative. A pitch of 350 is read
    // as -10 and passes limits of -20 to 60; unconverted, it would be clamped to 60.
    const float pitch =
        Math::Clamp(Math::DeltaAngle(0, from.x + vertical * velocity), current.minMaxAngle.x, current.minMaxAngle.y);
    const Vec3 to{Math::Repeat(pitch, 360), from.y + horizontal * velocity, from.z};
    targetCameraHandler->SetLocalEulerAngles(to);

    // Tests the movement before `velocity` scales it, so the idle turn, which passes 1, raises
    // this event too.
    if (std::abs(horizontal) >= TouchHorizontalSensitivity) OnCameraRotatedHorizontally();
    OnCameraRotated(to - from);
}

void CameraController::SetAutoRotate(bool isEnabled) {
    isAutoRotate = isEnabled;
    currentTimeToAutoRotate = 0;
    currentRotateTime = 0;
}

void CameraController::AutoRotate() {
    // The rest counts down even during a gesture, and is renewed if one is still going on when it
    // runs out. Every interruption also makes the turn speed up from standstill again.
    if (currentTimeToAutoRotate > 0) {
        currentTimeToAutoRotate -= Time::UnscaledDeltaTime();
    } else if (isFlyingToPoint) {
        currentRotateTime = 0;
    } else if (onScreenGestureHandler.IsDragging() || onScreenGestureHandler.IsPinching()) {
        currentTimeToAutoRotate = TimeToAutoRotate;
        currentRotateTime = 0;
    } else {
        currentRotateTime = std::min(currentRotateTime + Time::UnscaledDeltaTime(), SmoothRotateTime);
        const float t = currentRotateTime / SmoothRotateTime;
        // Eases the speed in without a jolt: halfway, at t = 0.5, this gives 0.5, or 0.05 degrees
        // a frame.
        const float smootherStep = t * t * t * (t * (6 * t - 15) + 10);
        Move(1, 0, RotateVelocity * smootherStep);
    }
}

// Views

void CameraController::Setup(Vec3 center, float radius, const VX::Level::Data::LevelCameraData& cameraData) {
    const float maxRadius = radius + cameraData.RadiusOffset();
    // With a radius of 40 and an offset of 20 the player may go out to 60, and the view opens at
    // 50. A centre 10 units up lets the pitch go down to -10 degrees.
    overview = {center, {-center.y, OverviewMaxAngle}, {0, maxRadius}};
    overviewRadius = (radius + maxRadius) / 2;
    EnterOverview(overviewRadius);

    const Vec3 from = targetCameraHandler->LocalEulerAngles();
    const Vec3 to{cameraData.RotationVertical(), cameraData.RotationHorizontal(), 0};
    // EnterOverview has already set currentRadius, while Distance() still gives the old place.
    // Turns are measured the short way round: a yaw from 350 to 5 is 15 degrees, which is not yet
    // far.
    const bool isFar = std::abs(Math::DeltaAngle(from.x, to.x)) > SmallTurn ||
                       std::abs(Math::DeltaAngle(from.y, to.y)) > SmallTurn ||
                       std::abs(Distance() - currentRadius) > SmallTravel;
    Fly(isFar ? Flight::SetUp : Flight::Adjust, to, &OnCameraSetupComplete);
}

void CameraController::ZoomToPositionAndGoBackToDefaultOverview(Vec3 planetPosition, float planetScale,
                                                                SceneObject* transformToFollow) {
    SaveOverview();
    const Vec3 angles = EnterZoom(planetPosition, planetScale, transformToFollow);
    // Fly would lift the hold on input at the planet; this way it lasts until the flight back has
    // ended. For a usual distance of 12, the camera arrives at 14 and closes in to 10.
    StartFlight(Flight::FlyBy, angles, currentRadius + LingerDistance)
        .Append(Tween::Spin(this, targetCameraHandler, {LingerTilt, 0, 0}, LingerSeconds).Eased(Ease::InOutSine))
        .Join(TweenDistance(currentRadius - LingerDistance, LingerSeconds))
        .OnComplete([this] {
            EnterOverview(overviewRadius);
            Fly(Flight::FlyBy, overviewLastRotation, &OnCameraSequenceComplete);
        });
}

void CameraController::ZoomToPositionFromOverview(Vec3 planetPosition, float planetScale,
                                                  SceneObject* planetTransform) {
    SaveOverview();
    // SaveOverview has to come first, because EnterZoom overwrites currentRadius.
    Fly(Flight::Zoom, EnterZoom(planetPosition, planetScale, planetTransform));
}

void CameraController::ZoomToPositionWhileZoomedIn(Vec3 planetPosition, float planetScale,
                                                   SceneObject* transformToFollow) {
    // Saves nothing, so that ReturnToOverview still leads to the view from before the first zoom.
    Fly(Flight::Hop, EnterZoom(planetPosition, planetScale, transformToFollow));
}

void CameraController::ReturnToOverview() {
    EnterOverview(overviewLastRadius);
    Fly(Flight::Zoom, overviewLastRotation);
}

void CameraController::ReturnToOverviewInstantly() {
    EnterOverview(overviewRadius);
    // EnterOverview has just moved any drift into this offset, and here no flight follows to ease
    // it away.
    positionOffset = Vec3(0);
    Object()->SetLocalPosition(positionOffset);
    targetCameraHandler->SetLocalPose(current.center, Math::Euler(overviewLastRotation));
    SetDistance(currentRadius);
}

void CameraController::SaveOverview() {
    overviewLastRotation = targetCameraHandler->LocalEulerAngles();
    overviewLastRadius = currentRadius;
}

void CameraController::EnterOverview(float radius) {
    currentState = State::Overview;
    current = overview;
    currentRadius = radius;
    SetFollowee(nullptr);
}

Vec3 CameraController::EnterZoom(Vec3 planetPosition, float planetScale, SceneObject* transformToFollow) {
    // Distances grow with the root of the scale, but never shrink: 8 and 12 become 16 and 24 at
    // scale 4, and stay 8 and 12 at scale 0.25.
    const Vec2 radii = zoomedInMinMaxRadius * std::max(1.0f, std::sqrt(planetScale));
    currentState = State::ZoomedIn;
    current = {planetPosition, zoomedInMinMaxAngle, {radii.x, overview.minMaxRadius.y}};
    currentRadius = radii.y;
    SetFollowee(transformToFollow);

    // From beyond the planet, looking back across it at the rest of the level.
    const bool isAtOrigin = glm::length(planetPosition) <= Math::MinLength;
    // A planet at the origin gives no direction, so the present heading stays. One at (0, 0, 10)
    // gives a yaw of 180, which puts the camera at a z above 10, facing the origin.
    const Quat heading = isAtOrigin ? targetCameraHandler->LocalRotation() : Math::LookRotation(-planetPosition);
    return {ZoomedInDefaultAngle, Math::EulerAngles(heading).y, 0};
}

void CameraController::SetFollowee(SceneObject* object) {
    followee = object;
    if (followee) followeeOriginalPosition = followee->LocalPosition();
    followeeDrift = Vec3(0);
    // Takes over the old drift, so that the rig doesn't jump: an offset of 0 and a drift of 3
    // become an offset of 3 and a drift of 0. The next flight eases the offset out.
    positionOffset = Object()->LocalPosition();
}

// Flights

Tween CameraController::StartFlight(const Flight& flight, Vec3 angles, float distance) {
    isFlyingToPoint = true;
    // The old sequence drives the same pivot, distance and field of view, and would fight the new
    // one.
    moveSequence.Kill();

    const auto setOffset = [this](Vec3 offset) { positionOffset = offset; };
    moveSequence =
        Tween::Sequence(this)
            .Unscaled()
            .Append(Tween::MoveLocal(this, targetCameraHandler, current.center, flight.seconds).Eased(Ease::InOutSine))
            .Join(Tween::FromTo(this, positionOffset, Vec3(0), flight.seconds, setOffset).Eased(Ease::InOutSine))
            .Join(TweenDistance(distance, flight.seconds))
            .Insert(flight.turnDelay,
                    Tween::RotateLocal(this, targetCameraHandler, angles, flight.turnSeconds).Eased(Ease::InOutSine));
    if (const std::optional<Kick>& kick = flight.kick) {
        moveSequence.Insert(0, TweenFieldOfView(kick->fieldOfView, kick->seconds))
            .Insert(flight.seconds - kick->seconds, TweenFieldOfView(defaultFieldOfView, kick->seconds));
    } else {
        // The flight that this one replaces may have left it wide.
        moveSequence.Insert(0, TweenFieldOfView(defaultFieldOfView, flight.seconds));
    }
    return moveSequence;
}

// The caller must have entered the new orbit, since the flight heads for currentRadius.
// `onArrival` is held as a pointer until then, so its event must outlive the flight.
void CameraController::Fly(const Flight& flight, Vec3 angles, const Event<>* onArrival) {
    StartFlight(flight, angles, currentRadius).OnComplete([this, onArrival] {
        // Ahead of the events, whose handlers may start the next flight.
        isFlyingToPoint = false;
        if (onArrival) (*onArrival)();
        OnCameraMoveComplete();
    });
}

// Leaves currentRadius alone, which lets the fly-by pass 2 units beyond and within it.
Tween CameraController::TweenDistance(float distance, float seconds) {
    return Tween::Property(this, this, &CameraController::Distance, &CameraController::SetDistance, distance, seconds)
        .Eased(Ease::InOutSine);
}

Tween CameraController::TweenFieldOfView(float degrees, float seconds) {
    return Tween::Property(this, targetCamera, &Camera::FieldOfView, &Camera::SetFieldOfView, degrees, seconds)
        .Eased(Ease::InOutQuad);
}
