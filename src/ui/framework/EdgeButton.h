#pragma once

#include "engine/tween/Tween.h"

class Fields;
class UIPanelButton;
class UIPanelSoundPlayer;

// A button that slides in from the screen's edge. It lies outside its panel's visuals, so it can stay while the panel
// is hidden, and it can be pressed only when it has slid all the way in.
//
//     {button: Settings, showPosition: [-24, -24], hidePosition: [120, -24]}    # also seconds, showEase, hideEase
class EdgeButton final : public Tracked {
public:
    void Declare(Fields& fields);

    // Leaves the button out of sight.
    void Initialize(UIPanelSoundPlayer* soundPlayer);
    void Dispose();

    UIPanelButton* Button() const { return button; }
    bool IsSlidIn() const { return isSlidIn; }

    // Each of these two cancels what the one before it had still to do.
    void Slide(bool in, Tween::Callback onComplete = {});
    void WaitOutOfSight(float waitSeconds, Tween::Callback onComplete);

private:
    void Stop();
    void Settle(bool in);

    Ref<UIPanelButton> button;
    Vec2 showPosition;
    Vec2 hidePosition;
    float seconds = 0.3f;
    Ease showEase = Ease::OutSine;
    Ease hideEase = Ease::InSine;

    Tween tween;
    bool isSlidIn = false;
};
