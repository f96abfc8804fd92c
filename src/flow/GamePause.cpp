#include "flow/GamePause.h"

#include "engine/core/Time.h"

namespace {

// Seconds for the whole way; a toggle on the way takes its share.
constexpr float PauseDuration = 0.6f;
constexpr float ResumeDuration = 1.6f;

}  // namespace

void GamePause::Set(bool paused) {
    pauseTweener.Kill();
    isPaused = paused;
    Time::SetScale(paused ? 0 : 1);
}

void GamePause::Dispose() {
    pauseTweener.Kill();
    Time::SetScale(1);
}

void GamePause::Toggle(bool paused) {
    isPaused = paused;
    pauseTweener.Kill();

    const float current = Time::Scale();
    const float seconds = paused ? current * PauseDuration : (1 - current) * ResumeDuration;
    pauseTweener =
        Tween::FromTo(this, current, paused ? 0 : 1, seconds, &Time::SetScale).Eased(Ease::InOutCubic).Unscaled();
}
