#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class ARSession;
class ParticleSystem;
class Text;

// The hint's intro: the sphere, the logo and a ring of arrows build up, and then the particles and the text come in.
class ARScanningHintAnimation final : public Component {
public:
    Event<> OnAnimationComplete;

    void Declare(Fields& fields) override;

    void Initialize();
    void Play();
    void Dispose();

private:
    void Update() override;
    void RotateArrows();
    void ShowParticlesAndText();

    Ref<SceneObject> sphere;
    float sphereScaleDuration = 0;
    Ease sphereScaleEase = DefaultEase;

    Ref<SceneObject> logo;
    float logoScaleDuration = 0;
    float logoScaleDelay = 0;
    float logoRotateSpeed = 1;  // degrees a second
    Ease logoScaleEase = DefaultEase;

    Ref<SceneObject> arrowsParent;
    std::vector<Ref<SceneObject>> arrows;
    Vec3 arrowParentPosition;  // where it starts from
    float arrowParentScaleDuration = 0;
    float arrowParentMoveDuration = 0;
    float arrowRotateDuration = 0;
    Ease arrowParentScaleEase = DefaultEase;
    Ease arrowParentMoveEase = DefaultEase;
    Ease arrowRotateEase = DefaultEase;

    Ref<Text> scannningHintText;
    float scannningHintTextFadeDuration = 1.5f;

    std::vector<Ref<ParticleSystem>> particles;
    float particleScaleDuration = 0.15f;
    float delayBetweenParticles = 0.2f;

    bool spinLogo = false;
    Tween startingSequence;
    Tween rotateSequence;
    Tween particlesAndTextSequence;
    std::vector<Quat> arrowDefaultRotationList;
};

// Tilts the hint's arrows and its effect with the device. Without a gyroscope they stand still.
class ARScanningSurfaceGyroController final : public Component {
public:
    void Declare(Fields& fields) override;

    void Initialize();
    void EnableGyroscopeFeatures() { rotationEnabled = true; }

private:
    void Update() override;

    Ref<ARSession> session;  // has the sensors
    Ref<SceneObject> _targetNavigationTransform;
    float _targetNavigationTransformLerp = 2.5f;
    Ref<SceneObject> _targetFXTransform;
    float _targetFXTransformDefaultX = 270;
    float _targetFXTransformMinX = 220;  // with the screen facing up
    float _targetFXTransformMaxX = 300;
    float _targetFXTransformLerp = 5;

    bool rotationEnabled = false;
    bool _gyroscopeAvailable = false;
};

// Asks the player to look for a surface. It stays for its intro and a little longer before the search may end it.
class ARScanningHint final : public Component {
public:
    Event<> OnMinShowTimeFinished;

    void Declare(Fields& fields) override;

    void Initialize();
    void Dispose();

    void EnableScanningHint();
    void AnimateIn();
    void HideScanningHint();
    bool IsActive() const { return isActive; }

private:
    void StartMinShowTimeInvoke();
    void CancelMinScanningHintShowTime() { hintShowTimeEnumerator.Stop(); }

    float hintMinShowTime = 3;
    Ref<ARScanningSurfaceGyroController> scanningSurfaceGyroController;
    Ref<ARScanningHintAnimation> arScanningHintAnimation;

    RoutineHandle hintShowTimeEnumerator;
    bool isActive = false;
};
