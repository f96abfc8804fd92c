#pragma once

#include "engine/core/Event.h"

class AudioSource;

// Fades one audio source's volume, linearly in time.
class SoundFade {
public:
    enum class FadeState { None, FadeIn, FadeOut };

    // A fade of a millisecond or less completes inside the call that begins it.
    void FadeIn(AudioSource* audioSource, float volume, float duration, float initialVolume);
    void FadeOut(float duration);
    void Stop() { doFade = false; }
    void Update();

    void ToggleUnScaledTime(bool enable) { useUnscaledTime = enable; }
    // The kind of the last fade begun; it stays when the fade ends.
    FadeState CurrentState() const { return curState; }

    Event<FadeState> onFadeComplete;

private:
    void Begin(FadeState state, float volume, float duration);
    void Complete();

    Ref<AudioSource> targetAudioSource;
    float fadeSpeed = 0;  // volume per second
    float targetVolume = 0;
    float volumeDiff = 0;  // what is left to go
    bool doFade = false;
    bool useUnscaledTime = false;
    FadeState curState = FadeState::None;
};
