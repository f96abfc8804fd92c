/*
 * Recolours a button's images on each click and, in two variants, turns or spins an object along
 * with them. Every play goes through Play, which stores the new state, sets the colours and hands
 * over to Animate for the motion and the report. The turning variant reports when its tween ends,
 * whereas the spinning one reports at once and does its motion frame by frame in LateUpdate.
 */
#include "ui/effects/UIPanelButtonEffect.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {

// The share of speed shrinks by a factor each frame and would creep towards zero for long, so
// below this the spin counts as over.
constexpr float SlowestSpin = 0.01f;

}  // namespace

void UIPanelButtonEffectToggleColor::Declare(Fields& fields) {
    fields.Add("imagesToChangeColor", imagesToChangeColor);
    fields.Add("activatedColor", activatedColor);
    fields.Add("deactivatedColor", deactivatedColor);
}

void UIPanelButtonEffectToggleColor::Play(bool activated, bool instantly) {
    isActivated = activated;
    for (Image* image : imagesToChangeColor) image->SetColor(activated ? activatedColor : deactivatedColor);
    Animate(instantly);
}

void UIPanelButtonEffectRotateAndChangeColor::Declare(Fields& fields) {
    UIPanelButtonEffectToggleColor::Declare(fields);
    fields.Add("transformToRotate", transformToRotate);
    fields.Add("rotateDuration", rotateDuration);
    fields.Add("activatedAngle", activatedAngle);
    fields.Add("deactivatedAngle", deactivatedAngle);
}

void UIPanelButtonEffectRotateAndChangeColor::Initialize() {
    // Read before the base call, which resets the effect and so already aims at angles built from
    // this rotation.
    originalRotation = transformToRotate->LocalEulerAngles();
    UIPanelButtonEffectToggleColor::Initialize();
}

void UIPanelButtonEffectRotateAndChangeColor::Animate(bool instantly) {
    KillEffects();
    // Only z changes; x and y keep their initial angles.
    const Vec3 angles(originalRotation.x, originalRotation.y, isActivated ? activatedAngle : deactivatedAngle);
    if (instantly) {
        transformToRotate->SetLocalEulerAngles(angles);
        SendOnClickEffectCompletedEvent();
        return;
    }
    rotateTween = Tween::RotateLocal(this, transformToRotate, angles, rotateDuration).Unscaled().OnComplete([this] {
        SendOnClickEffectCompletedEvent();
    });
}

void UIPanelButtonEffectContinuosRotateAndChangeColor::Declare(Fields& fields) {
    UIPanelButtonEffectToggleColor::Declare(fields);
    fields.Add("transformToRotate", transformToRotate);
    fields.Add("rotationZIncrement", rotationZIncrement);
    fields.Add("rotationDecceleration", rotationDecceleration);
}

void UIPanelButtonEffectContinuosRotateAndChangeColor::KillEffects() {
    // Clears isActivated before the speed goes to zero; if it stayed set, the next LateUpdate
    // would put the speed back to 1.
    PlayDeactivatedEffect(false);
    currentDecceleration = 0;
}

void UIPanelButtonEffectContinuosRotateAndChangeColor::LateUpdate() {
    if (isActivated) currentDecceleration = 1;
    if (currentDecceleration <= SlowestSpin) return;

    transformToRotate->Rotate({0, 0, rotationZIncrement * currentDecceleration});
    // With a deceleration of 2 and a frame of 0.02 seconds, 0.96 of the speed is left. The clamp
    // keeps a frame longer than half a second from turning the factor negative and the spin
    // backwards.
    currentDecceleration *= 1 - Math::Clamp01(Time::DeltaTime() * rotationDecceleration);
}
