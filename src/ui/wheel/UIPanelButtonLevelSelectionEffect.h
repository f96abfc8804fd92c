#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "ui/effects/UIPanelButtonEffect.h"

class Graphic;

// A level button's answers: a punch when it can be played, a shake when it is locked, and a fade-in when it has just
// been unlocked. All run in unscaled time.
class UIPanelButtonLevelSelectionEffect final : public UIPanelButtonEffect {
public:
    Event<> OnUnlockComplete;

    void Declare(Fields& fields) override;

    void SetCanPlayActivatedEffect(bool canPlay) { canPlayActivatedEffect = canPlay; }
    void PlayOnClickEffect() override;
    void PlayActivatedEffect(bool playInstantly) override;
    void PlayDeactivatedEffect(bool playInstantly) override;
    void PlayUnlockEffect();
    void ResetEffect(bool resetInstantly) override;

private:
    void KillEffects() override { effectSequence.Kill(); }
    Tween Punch(float seconds);

    Ref<SceneObject> buttonContainer;
    Vec3 punchScale;
    float punchScaleDuration = 0.5f;
    Vec3 shake;  // degrees
    float shakeDuration = 0.5f;
    std::vector<Ref<Graphic>> graphicsToFadeForUnlock;
    float unlockDuration = 1;

    Tween effectSequence;
    bool canPlayActivatedEffect = false;
};
