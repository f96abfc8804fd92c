#pragma once

#include "engine/tween/Tween.h"

// Pauses and resumes the game scene by easing the engine's time scale. Whatever runs on unscaled time goes on.
class GamePause final : public Tracked {
public:
    void Pause() { Toggle(true); }
    void Unpause() { Toggle(false); }
    void InstantPause() { Set(true); }
    void InstantUnpause() { Set(false); }
    // Leaves time running at full speed for the next scene.
    void Dispose();

    // Changes at once, while time is still slowing down or speeding up.
    bool IsPaused() const { return isPaused; }

private:
    void Toggle(bool paused);
    void Set(bool paused);

    bool isPaused = false;
    Tween pauseTweener;
};
