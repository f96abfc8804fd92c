#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Image;

// Covers the screen while a level is restarted or left, also when the game is paused. A sequence calls the handlers
// that were subscribed when it started, and a new one cancels the one that runs.
class UIExitLevelSequence final : public Component {
public:
    Event<> OnFadedIn, OnFadedOut;     // of the return to the level selection
    Event<> OnFadedInForLevelRestart;  // a restart reports only this

    void Declare(Fields& fields) override;

    void StartGameRestartSequence();
    void StartReturnToLevelSelectSequence();
    void ResetEffect();

private:
    void FadeInAndOut(float seconds, const Event<>& onCovered, const Event<>& onClear);

    Ref<SceneObject> restartLevelVisualsGameobject;
    Ref<Image> restartLevelFader;
    float restartLevelFadingDuration = 3;  // there and back
    float levelSelectionFadingDuration = 3;
    Tween fadeSequence;
};
