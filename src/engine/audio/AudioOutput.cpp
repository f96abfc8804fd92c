/*
 * Owns the mixer that Audio reaches through CurrentMixer. If none could be opened it stays null,
 * and each use checks for that.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

AudioOutput::AudioOutput(Kind kind) {
    Require(!current, "there can be only one audio output");
    current = this;
    mixer = kind == Kind::Device ? Mixer::OpenDevice() : Mixer::OpenLoopback(LoopbackSampleRate);
    if (!mixer) Log::Warning("No sound device could be opened; the game is silent.");
}

// Defined here because destroying the mixer needs its full type, which the header only declares.
AudioOutput::~AudioOutput() = default;

void AudioOutput::SetSuspended(bool suspended) {
    if (mixer) mixer->SetSuspended(suspended);
}

std::vector<float> AudioOutput::Render(int frameCount) {
    // Two samples per frame: 100 frames give 200 floats, all zero without a mixer.
    std::vector<float> samples(2 * static_cast<size_t>(frameCount));
    if (mixer) mixer->Render(samples);
    return samples;
}

Mixer* AudioOutput::CurrentMixer() { return current ? current->mixer.get() : nullptr; }
