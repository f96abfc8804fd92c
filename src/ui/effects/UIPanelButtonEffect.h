#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "ui/effects/UIEffect.h"

class Image;

// The answer of the UIPanelButton on the same object to a click.
class UIPanelButtonEffect : public UIEffect {
public:
    Event<> OnClickEffectComplete;

    virtual void PlayOnClickEffect() = 0;

protected:
    void SendOnClickEffectCompletedEvent() { OnClickEffectComplete(); }
};

// Flips images between two colours with every click. It and its subclasses report through OnClickEffectComplete only.
class UIPanelButtonEffectToggleColor : public UIPanelButtonEffect {
public:
    void Declare(Fields& fields) override;
    void PlayOnClickEffect() override { Play(!isActivated, false); }
    void ResetEffect(bool resetInstantly) override { Play(false, resetInstantly); }
    void PlayActivatedEffect(bool playInstantly) override { Play(true, playInstantly); }
    void PlayDeactivatedEffect(bool playInstantly) override { Play(false, playInstantly); }

protected:
    void KillEffects() override {}
    // What goes with the new colour; it ends in the report.
    virtual void Animate(bool /*instantly*/) { SendOnClickEffectCompletedEvent(); }

    bool isActivated = false;

private:
    void Play(bool activated, bool instantly);

    std::vector<Ref<Image>> imagesToChangeColor;
    Color activatedColor;
    Color deactivatedColor;
};

// Also turns an object between two angles.
class UIPanelButtonEffectRotateAndChangeColor final : public UIPanelButtonEffectToggleColor {
public:
    void Declare(Fields& fields) override;
    void Initialize() override;

private:
    void KillEffects() override { rotateTween.Kill(); }
    void Animate(bool instantly) override;

    Ref<SceneObject> transformToRotate;
    float rotateDuration = 0.5f;
    float activatedAngle = 0;
    float deactivatedAngle = 0;
    Vec3 originalRotation;
    Tween rotateTween;
};

// Also spins an object while it is activated, and lets it run down afterwards. A reset stops it dead.
class UIPanelButtonEffectContinuosRotateAndChangeColor final : public UIPanelButtonEffectToggleColor {
public:
    void Declare(Fields& fields) override;
    void ResetEffect(bool) override { KillEffects(); }

private:
    void KillEffects() override;
    void LateUpdate() override;

    Ref<SceneObject> transformToRotate;
    float rotationZIncrement = -2;    // degrees a frame
    float rotationDecceleration = 2;  // a second
    float currentDecceleration = 0;   // the share of the full speed that is left
};
