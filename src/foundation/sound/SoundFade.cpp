/*
 * Moves a source's volume by shrinking the distance left to the target, until Complete sets the
 * target exactly and reports it. FadeOut works on the source of the last FadeIn, so one must have
 * come before.
 */
#include "foundation/sound/SoundFade.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace {

constexpr float InstantDuration = 0.001f;
constexpr float VolumeTolerance = 0.001f;

}  // namespace

void SoundFade::FadeIn(AudioSource* audioSource, float volume, float duration, float initialVolume) {
    targetAudioSource = audioSource;
    audioSource->SetVolume(initialVolume);
    Begin(FadeState::FadeIn, volume, duration);
}

void SoundFade::FadeOut(float duration) { Begin(FadeState::FadeOut, 0, duration); }

void SoundFade::Begin(FadeState state, float volume, float duration) {
    curState = state;
    targetVolume = volume;
    if (duration <= InstantDuration) return Complete();

    volumeDiff = targetVolume - targetAudioSource->Volume();
    // From 0 to 0.8 in 2 s gives 0.4 a second; after 0.5 s, 0.6 is left and the volume is 0.2.
    fadeSpeed = std::abs(volumeDiff / duration);
    doFade = true;
}

void SoundFade::Update() {
    if (!doFade) return;

    const float frameTime = useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    volumeDiff = Math::MoveTowards(volumeDiff, 0, frameTime * fadeSpeed);
    if (std::abs(volumeDiff) <= VolumeTolerance) return Complete();

    targetAudioSource->SetVolume(targetVolume - volumeDiff);
}

void SoundFade::Complete() {
    // Cleared before the event, so that a handler can begin another fade.
    doFade = false;
    volumeDiff = 0;
    targetAudioSource->SetVolume(targetVolume);
    onFadeComplete(curState);
}
