/*
 * Advances the playing sources by real time first, and only then, if there is a mixer, hands it
 * new clips and each source's current settings.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioState.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

bool Audio::IsPaused() { return AudioState::current->isPaused; }
void Audio::SetPaused(bool paused) { AudioState::current->isPaused = paused; }

void Audio::SetVolume(float volume) { AudioState::current->volume = Math::Clamp01(volume); }

void Audio::EndFrame() {
    AudioState& state = *AudioState::current;
    // The uncapped clock: the device plays on through a long frame.
    const double elapsed = Time::RealTime() - state.lastFrameTime;
    state.lastFrameTime = Time::RealTime();
    // Paused sources advance by 0 and so stay in the list, while lastFrameTime still moves on;
    // unpausing therefore causes no jump. Sources that report their end are dropped here.
    std::erase_if(state.playing, [&](AudioSource* source) { return !source->Advance(state.isPaused ? 0 : elapsed); });

    Mixer* mixer = AudioOutput::CurrentMixer();
    // Without a mixer the clips to prepare stay queued, for an output that is created later.
    if (!mixer) return;

    for (const AudioClip* clip : state.clipsToPrepare) {
        // A clip may have been freed since it was queued.
        if (clip) mixer->Prepare(*clip);
    }
    state.clipsToPrepare.clear();

    const SceneObject* listener = state.listeners.empty() ? nullptr : state.listeners.back()->Object();
    if (!state.isPaused) {
        for (AudioSource* source : state.playing) source->SendTo(*mixer, listener, state.volume);
    }
    mixer->EndFrame(elapsed);
}
