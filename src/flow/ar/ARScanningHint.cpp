/*
 * Runs the hint that asks the player to scan the room: an intro, then a tilt that follows the
 * device, then a minimum wait. ARScanningHint drives the other two classes: AnimateIn plays the
 * intro, whose completion event both enables the tilt and starts the countdown to
 * OnMinShowTimeFinished. Initialize has to come before AnimateIn, because it puts the parts in
 * their starting poses and subscribes to that event.
 */
#include "flow/ar/ARScanningHint.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "foundation/utilities/InvokeHelper.h"
#include "framework/base/ZQDebugLog.h"
#include "platform/ARRig.h"
#include "platform/Device.h"
#include "ui/framework/UITween.h"

void ARScanningHintAnimation::Declare(Fields& fields) {
    fields.Add("sphere", sphere);
    fields.Add("sphereScaleDuration", sphereScaleDuration);
    fields.Add("sphereScaleEase", sphereScaleEase);
    fields.Add("logo", logo);
    fields.Add("logoScaleDuration", logoScaleDuration);
    fields.Add("logoScaleDelay", logoScaleDelay);
    fields.Add("logoRotateSpeed", logoRotateSpeed);
    fields.Add("logoScaleEase", logoScaleEase);
    fields.Add("arrowsParent", arrowsParent);
    fields.Add("arrows", arrows);
    fields.Add("arrowParentPosition", arrowParentPosition);
    fields.Add("arrowParentScaleDuration", arrowParentScaleDuration);
    fields.Add("arrowParentMoveDuration", arrowParentMoveDuration);
    fields.Add("arrowRotateDuration", arrowRotateDuration);
    fields.Add("arrowParentScaleEase", arrowParentScaleEase);
    fields.Add("arrowParentMoveEase", arrowParentMoveEase);
    fields.Add("arrowRotateEase", arrowRotateEase);
    fields.Add("scannningHintText", scannningHintText);
    fields.Add("scannningHintTextFadeDuration", scannningHintTextFadeDuration);
    fields.Add("particles", particles);
    fields.Add("particleScaleDuration", particleScaleDuration);
    fields.Add("delayBetweenParticles", delayBetweenParticles);
}

void ARScanningHintAnimation::Initialize() {
    // RotateArrows pairs this list with the arrows by index, so entries from an earlier call must
    // not remain.
    arrowDefaultRotationList.clear();
    sphere->SetLocalScale(0);
    logo->SetLocalScale(0);
    for (SceneObject* arrow : arrows) {
        // Saved before LookAt overwrites it; the arrows point at the centre during the intro and
        // turn back to this rotation afterwards.
        arrowDefaultRotationList.push_back(arrow->LocalRotation());
        arrow->LookAt(arrowsParent->Position());
    }
    // Shrunk only after the loop: at scale 0, arrows below this object would all sit on its
    // position, and LookAt would have no direction to take.
    arrowsParent->SetLocalScale(0);
    arrowsParent->SetLocalPosition(arrowParentPosition);
    for (const ParticleSystem* system : particles) system->Object()->SetLocalScale(0);
    scannningHintText->SetColor(Color::White.WithAlpha(0));
}

void ARScanningHintAnimation::Play() {
    // The sphere, the arrows and the logo start together, the logo after its own delay, and the
    // particles and text wait for the slowest of them. The arrows' turn is a sequence of its own,
    // started when their move ends, so nothing here waits for it.
    startingSequence =
        Tween::Sequence(this)
            .Append(Tween::Scale(this, sphere, Vec3(1), sphereScaleDuration).Eased(sphereScaleEase))
            .Join(Tween::Scale(this, arrowsParent, Vec3(1), arrowParentScaleDuration).Eased(arrowParentScaleEase))
            .Join(Tween::MoveLocal(this, arrowsParent, Vec3(0), arrowParentMoveDuration)
                      .Eased(arrowParentMoveEase)
                      .OnComplete([this] { RotateArrows(); }))
            .Join(Tween::Scale(this, logo, Vec3(1), logoScaleDuration)
                      .Eased(logoScaleEase)
                      .Delayed(logoScaleDelay)
                      .OnComplete([this] { spinLogo = true; }))
            .OnComplete([this] { ShowParticlesAndText(); });
}

void ARScanningHintAnimation::RotateArrows() {
    rotateSequence = Tween::Sequence(this);
    for (size_t i = 0; i < arrows.size(); ++i) {
        // Every turn is inserted at 0, so the arrows swing round together and not one after
        // another.
        rotateSequence.Insert(0, Tween::RotateLocal(this, arrows[i], arrowDefaultRotationList[i], arrowRotateDuration)
                                     .Eased(arrowRotateEase));
    }
}

void ARScanningHintAnimation::ShowParticlesAndText() {
    // Complete when both the text and the last particles are done. With the default times, three
    // systems end at 0.4 + 0.15 = 0.55 seconds and the text decides at 1.5; with eight, the last
    // ends at 1.4 + 0.15 = 1.55 and the event waits for it.
    particlesAndTextSequence = Tween::Sequence(this)
                                   .Append(UITween::Fade(this, scannningHintText, 1, scannningHintTextFadeDuration))
                                   .OnComplete([this] { OnAnimationComplete(); });
    float delay = 0;
    for (ParticleSystem* system : particles) {
        // Each system plays from now on; the delay only staggers the scaling, and until its turn a
        // system stays at scale 0.
        system->Play();
        particlesAndTextSequence.Insert(delay, Tween::Scale(this, system->Object(), Vec3(1), particleScaleDuration));
        delay += delayBetweenParticles;
    }
}

void ARScanningHintAnimation::Dispose() {
    // The three run independently, so stopping one would leave the others to fire their callbacks.
    for (const Tween& sequence : {startingSequence, particlesAndTextSequence, rotateSequence}) sequence.Kill();
}

void ARScanningHintAnimation::Update() {
    if (spinLogo) logo->Rotate(Axis::Forward * Time::DeltaTime() * logoRotateSpeed);
}

void ARScanningSurfaceGyroController::Declare(Fields& fields) {
    fields.Add("session", session);
    fields.Add("_targetNavigationTransform", _targetNavigationTransform);
    fields.Add("_targetNavigationTransformLerp", _targetNavigationTransformLerp);
    fields.Add("_targetFXTransform", _targetFXTransform);
    fields.Add("_targetFXTransformDefaultX", _targetFXTransformDefaultX);
    fields.Add("_targetFXTransformMinX", _targetFXTransformMinX);
    fields.Add("_targetFXTransformMaxX", _targetFXTransformMaxX);
    fields.Add("_targetFXTransformLerp", _targetFXTransformLerp);
}

void ARScanningSurfaceGyroController::Initialize() {
    // Tracking may be null and the attitude may be empty. This is tested once, so a gyroscope that
    // turns up later does not start the tilt.
    _gyroscopeAvailable = session->Tracking() && session->Tracking()->Attitude();
}

void ARScanningSurfaceGyroController::Update() {
    constexpr Quat NavigationTargetRotation(0, 0.5f, 1, 0.2f);
    constexpr Quat ArrowsTargetRotation(0.5f, 0.5f, 0.5f, -0.5f);

    // A session started again may have no gyroscope even where the first one had.
    const ARTracking* sensors = session->Tracking();
    const std::optional<Quat> attitude = sensors ? sensors->Attitude() : std::nullopt;
    // Nothing tilts until the intro has ended. When a reading is lacking, both objects keep their
    // last rotation.
    if (!rotationEnabled || !_gyroscopeAvailable || !attitude) return;

    // Covers a share of the remaining way each frame, which smooths jumps in the sensor: at rate
    // 2.5 and 60 frames a second, about 4 percent.
    const auto easeTowards = [](SceneObject* object, Quat target, float rate) {
        object->SetLocalRotation(Math::Lerp(object->LocalRotation(), target, Time::DeltaTime() * rate));
    };
    easeTowards(_targetNavigationTransform, *attitude * NavigationTargetRotation, _targetNavigationTransformLerp);

    const float tilt = sensors->Acceleration().z;
    // The sign picks the limit and the size says how far to go towards it. With the defaults, 0
    // gives 270, -0.5 gives 245, -1 gives 220 and +1 gives 300.
    const float x = Math::Lerp(_targetFXTransformDefaultX, tilt < 0 ? _targetFXTransformMinX : _targetFXTransformMaxX,
                               std::abs(tilt));
    // Only the angle about z is taken from the attitude; x comes from the acceleration above, and
    // y stays 0.
    const float z = Math::EulerAngles(*attitude * ArrowsTargetRotation).z;
    easeTowards(_targetFXTransform, Math::Euler(x, 0, z), _targetFXTransformLerp);
}

void ARScanningHint::Declare(Fields& fields) {
    fields.Add("hintMinShowTime", hintMinShowTime);
    fields.Add("scanningSurfaceGyroController", scanningSurfaceGyroController);
    fields.Add("arScanningHintAnimation", arScanningHintAnimation);
}

void ARScanningHint::Initialize() {
    if (Device::Identity() == PlatformIdentity::Editor) {
        // Replaces the configured time, so in the editor the search need not wait once the intro
        // is over.
        hintMinShowTime = 0;
        ZQ::Base::ZQDebugLog::Log<ARScanningHint>("Setting scanning hint min show time to 0.");
    }
    // This shows the object but leaves isActive alone; IsActive reports true only after
    // EnableScanningHint.
    Object()->SetActive(true);
    scanningSurfaceGyroController->Initialize();
    arScanningHintAnimation->Initialize();
    arScanningHintAnimation->OnAnimationComplete.Add(this, &ARScanningHint::StartMinShowTimeInvoke);
}

void ARScanningHint::Dispose() {
    arScanningHintAnimation->Dispose();
    arScanningHintAnimation->OnAnimationComplete.RemoveAll(this);
    // Otherwise a countdown under way would still raise OnMinShowTimeFinished after the disposal.
    CancelMinScanningHintShowTime();
}

void ARScanningHint::EnableScanningHint() {
    Object()->SetActive(true);
    isActive = true;
}

void ARScanningHint::AnimateIn() {
    // A countdown left from an earlier showing could otherwise end in the middle of the new intro.
    CancelMinScanningHintShowTime();
    arScanningHintAnimation->Play();
}

void ARScanningHint::HideScanningHint() {
    CancelMinScanningHintShowTime();
    Object()->SetActive(false);
    isActive = false;
}

void ARScanningHint::StartMinShowTimeInvoke() {
    scanningSurfaceGyroController->EnableGyroscopeFeatures();
    // The time counts from the end of the intro: with the default of 3, the event comes 3 seconds
    // after the text and particles are in, not after AnimateIn.
    hintShowTimeEnumerator = InvokeHelper::Invoke(
        this, [this] { OnMinShowTimeFinished(); }, hintMinShowTime);
}
