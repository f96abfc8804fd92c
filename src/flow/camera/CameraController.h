#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "flow/input/OnScreenGestureHandler.h"

class Camera;

namespace VX::Level::Data {
class LevelCameraData;
}

// The orbit camera of the plain 3D view. A drag turns it, a pinch moves it closer, and it flies between the overview
// and single planets. It runs on unscaled time, and takes no input during a flight.
//
// The rig is three nested objects: this one drifts with a followed planet, the pivot is the centre and the angles of
// the orbit, and the camera sits behind the pivot at the orbit's radius. Positions are those of the planets' records.
class CameraController final : public Component {
public:
    enum class State { Overview, ZoomedIn };

    Event<Vec3> OnCameraRotated;  // the change of the pivot's Euler angles; the pitch jumps by 360 when it crosses 0
    Event<> OnCameraRotatedHorizontally;
    Event<> OnCameraTouchReleased;
    Event<> OnCameraSetupComplete;     // the flight of Setup has ended
    Event<> OnCameraSequenceComplete;  // the level's opening fly-by is back at the overview
    Event<> OnCameraMoveComplete;      // ends every flight, after the two above

    void Declare(Fields& fields) override;

    void Initialize();
    void Execute();
    void Dispose();

    // Flies to the overview of a level whose planets lie within `radius` of `center`.
    void Setup(Vec3 center, float radius, const VX::Level::Data::LevelCameraData& cameraData);
    void SetAutoRotate(bool isEnabled);
    void EnableInputDetection() { isInputDetectionEnabled = true; }

    // The object to follow may be null. The first of these is the level's opening fly-by, which takes 13 seconds.
    void ZoomToPositionAndGoBackToDefaultOverview(Vec3 planetPosition, float planetScale,
                                                  SceneObject* transformToFollow);
    void ZoomToPositionFromOverview(Vec3 planetPosition, float planetScale, SceneObject* planetTransform);
    void ZoomToPositionWhileZoomedIn(Vec3 planetPosition, float planetScale, SceneObject* transformToFollow);

    void ReturnToOverview();
    // A flight in progress goes on, and raises its events.
    void ReturnToOverviewInstantly();

    State CurrentState() const { return currentState; }
    // The field of view between the widenings of flights.
    float DefaultFieldOfView() const { return defaultFieldOfView; }
    SceneObject* TargetCameraTransform() const;

private:
    // What the camera circles, and how far the player may take it. Each pair is a minimum and a maximum.
    struct Orbit {
        Vec3 center{0};
        Vec2 minMaxAngle{0};
        Vec2 minMaxRadius{0};
    };
    struct Flight;

    void OnScreenGestureHandler_OnDrag(const DragData& drag);
    void OnScreenGestureHandler_OnPinch(float pinch);
    bool AcceptsInput() const { return isInputDetectionEnabled && !isFlyingToPoint; }
    void Move(float horizontal, float vertical, float velocity);
    void AutoRotate();

    void SaveOverview();
    void EnterOverview(float radius);
    Vec3 EnterZoom(Vec3 planetPosition, float planetScale, SceneObject* transformToFollow);  // gives the view's angles
    void SetFollowee(SceneObject* object);

    Tween StartFlight(const Flight& flight, Vec3 angles, float distance);
    void Fly(const Flight& flight, Vec3 angles, const Event<>* onArrival = nullptr);
    Tween TweenDistance(float distance, float seconds);
    Tween TweenFieldOfView(float degrees, float seconds);

    float Distance() const;
    void SetDistance(float distance);

    Ref<SceneObject> targetCameraHandler;  // the pivot
    Ref<Camera> targetCamera;
    Vec2 zoomedInMinMaxAngle{-20, 60};
    Vec2 zoomedInMinMaxRadius{8, 12};  // the least and the usual distance from a planet of scale 1

    State currentState = State::Overview;
    Orbit overview;
    Orbit current;
    float overviewRadius = 0;
    float currentRadius = 0;
    Vec3 overviewLastRotation{0};  // the view that the last zoom left
    float overviewLastRadius = 0;
    float defaultFieldOfView = 0;

    Ref<SceneObject> followee;
    Vec3 followeeOriginalPosition{0};
    Vec3 followeeDrift{0};   // stays as it is when the followee is destroyed
    Vec3 positionOffset{0};  // the drift of an earlier followee, which a flight takes back to 0

    OnScreenGestureHandler onScreenGestureHandler;
    Tween moveSequence;
    bool isFlyingToPoint = false;
    bool isInputDetectionEnabled = false;
    bool isAutoRotate = false;
    float currentTimeToAutoRotate = 0;  // seconds of rest left
    float currentRotateTime = 0;        // seconds of speeding up so far
};
