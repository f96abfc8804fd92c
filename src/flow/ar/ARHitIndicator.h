#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class GeneralInputReceiver;
class MeshRenderer;

// Marks the point where the world will be: a core effect, and in AR a hologram planet that is tapped to place the world
// there, with a hint for a player who hesitates.
class ARHitIndicator final : public Component {
public:
    Event<> OnIndicatorTap;

    void Declare(Fields& fields) override;

    void Initialize();
    void Dispose();

    void EnableIndicator() { ToggleModel(true); }
    void EnableIndicatorCoreFX();
    void FadeInIndicator();
    void DisableIndicator();  // the core effect and the hint too
    void StartCountdownForTapHint();

private:
    void IndicatorInputReceiver_OnTap();
    void ToggleModel(bool show);
    void SetAlpha(float alpha);
    void TryKillFadeTween();
    void StopTapIndicatorShowCountdown();

    Ref<MeshRenderer> indicatorModel;
    Ref<SceneObject> coreFX;
    Ref<GeneralInputReceiver> indicatorInputReceiver;
    Ref<SceneObject> tapIndicatorHint;
    float showTapIndicatorHintDelay = 5;  // seconds
    float planetFadeInDuration = 1;

    Tween alphaTween;
    float defaultAlpha = 1;
    RoutineHandle showTapIndicatorEnumerator;
};
