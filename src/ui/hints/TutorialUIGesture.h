#pragma once

#include "engine/tween/Tween.h"
#include "ui/hints/TutorialObject.h"

class ParticleSystem;

// A hint that acts out a gesture for as long as it is shown. Showing it again starts it over.
class TutorialUIGesture : public TutorialObject {
public:
    void Show() override;
    void Hide() override;
    void Dispose() override { gestureSequence.Kill(); }

protected:
    Tween gestureSequence;
};

// A trail that runs from one point to another.
class TutorialUIGestureDrag final : public TutorialUIGesture {
public:
    void Declare(Fields& fields) override;
    void Show() override;

private:
    Ref<SceneObject> startPoint;
    Ref<SceneObject> endPoint;
    Ref<SceneObject> particleTransform;
    Ref<ParticleSystem> particle;
    float particleMoveDuration = 0.8f;
    Ease particleMoveEase = Ease::Linear;
};

// A timer that makes a full turn after each pause. Initialize does not hide it, so author it inactive.
class TutorialUIHoldGesture final : public TutorialUIGesture {
public:
    void Declare(Fields& fields) override;
    void Initialize() override;
    void Show() override;

private:
    Ref<SceneObject> timerTransform;
    float rotateDelay = 0.6f;
    float rotateDuration = 0.6f;
    Vec3 startingTimerRotation;
};

// A tapping finger, which also moves while the game is paused. Initialize does not hide it, so author it inactive.
class TutorialUITapGesture final : public TutorialUIGesture {
public:
    void Declare(Fields& fields) override;
    void Initialize() override;
    void Show() override;

private:
    Ref<SceneObject> fingerTransform;
    float fingerMoveBackDistance = 10;  // along the finger's up direction
    float pointDuration = 0.6f;
    Ease fingerMoveEase = Ease::Linear;
    Vec3 startingPosition;
};
