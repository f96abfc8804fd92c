/*
 * Acts out drag, hold and tap gestures as looping tweens. The subclasses share one pattern in
 * Show: the base stops the running tween and activates the object, the moving part goes back to
 * its start, and a new tween is stored in gestureSequence. Hide and Dispose stop that same tween,
 * so a gesture must be kept there to be stoppable.
 */
#include "ui/hints/TutorialUIGesture.h"

#include "engine/content/Fields.h"
#include "engine/render/effects/ParticleSystem.h"

void TutorialUIGesture::Show() {
    gestureSequence.Kill();
    TutorialObject::Show();
}

void TutorialUIGesture::Hide() {
    gestureSequence.Kill();
    TutorialObject::Hide();
}

void TutorialUIGestureDrag::Declare(Fields& fields) {
    fields.Add("startPoint", startPoint);
    fields.Add("endPoint", endPoint);
    fields.Add("particleTransform", particleTransform);
    fields.Add("particle", particle);
    fields.Add("particleMoveDuration", particleMoveDuration);
    fields.Add("particleMoveEase", particleMoveEase);
}

void TutorialUIGestureDrag::Show() {
    TutorialUIGesture::Show();
    // Cleared before the jump back to the start, so that particles of the last run do not linger
    // at the end point.
    particle->StopAndClear();
    particleTransform->SetPosition(startPoint->Position());
    particle->Play();

    // Both points are read at every step: they hang on a camera or a canvas, which may move meanwhile.
    const auto place = [this](float progress) {
        // Unclamped, so an ease that overshoots is kept: a progress of 1.1 lies a tenth of the way
        // beyond the end point.
        particleTransform->SetPosition(Math::LerpUnclamped(startPoint->Position(), endPoint->Position(), progress));
    };
    // The loop runs through Show instead of a repeat, because each run also has to clear and
    // restart the particles.
    gestureSequence =
        Tween::FromTo(this, 0, 1, particleMoveDuration, place).Eased(particleMoveEase).OnComplete([this] { Show(); });
}

void TutorialUIHoldGesture::Declare(Fields& fields) {
    fields.Add("timerTransform", timerTransform);
    fields.Add("rotateDelay", rotateDelay);
    fields.Add("rotateDuration", rotateDuration);
}

// Show resets the timer to this rotation, so it has to be stored before the first Show.
void TutorialUIHoldGesture::Initialize() { startingTimerRotation = timerTransform->LocalEulerAngles(); }

void TutorialUIHoldGesture::Show() {
    TutorialUIGesture::Show();
    timerTransform->SetLocalEulerAngles(startingTimerRotation);
    // With the default times a round lasts 0.6 + 0.6 = 1.2 seconds. A full turn ends where it
    // began, so the repeat shows no jump.
    gestureSequence = Tween::Sequence(this)
                          .Wait(rotateDelay)
                          .Append(Tween::Spin(this, timerTransform, {0, 0, -360}, rotateDuration))
                          .Repeat();
}

void TutorialUITapGesture::Declare(Fields& fields) {
    fields.Add("fingerTransform", fingerTransform);
    fields.Add("fingerMoveBackDistance", fingerMoveBackDistance);
    fields.Add("pointDuration", pointDuration);
    fields.Add("fingerMoveEase", fingerMoveEase);
}

void TutorialUITapGesture::Initialize() { startingPosition = fingerTransform->LocalPosition(); }

void TutorialUITapGesture::Show() {
    TutorialUIGesture::Show();
    fingerTransform->SetLocalPosition(startingPosition);
    // The offset is turned by the finger's local rotation, as local positions are in the parent's
    // space. A finger turned by 90 degrees about z moves along the parent's negative x, not its y.
    const Vec3 lifted = startingPosition + fingerTransform->LocalRotation() * Axis::Up * fingerMoveBackDistance;
    gestureSequence =
        Tween::MoveLocal(this, fingerTransform, lifted, pointDuration).Eased(fingerMoveEase).Yoyo().Unscaled();
}
