/*
 * Plays clips on a fixed set of OpenAL sources, each wrapped in a Voice that goes from Free to
 * Sounding to Releasing and back. Start claims a voice and returns an id; the caller passes that
 * id to Continue in each frame and then calls EndFrame, which silences the voices that were not
 * continued and frees them a little later. Short clips are decoded whole into cached buffers,
 * while streamed ones are handed to the AudioStreamer. Gains are worked out anew in every
 * EndFrame, from the number of copies sounding and from how far cues push the rest down.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStreamer.h"
#include "engine/audio/VorbisDecoder.h"

std::unique_ptr<Mixer> Mixer::OpenDevice() { return Open(alcOpenDevice(nullptr), {}, false); }

std::unique_ptr<Mixer> Mixer::OpenLoopback(int sampleRate) {
    return Open(
        alcLoopbackOpenDeviceSOFT(nullptr),
        {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT},
        true);
}

std::unique_ptr<Mixer> Mixer::Open(ALCdevice* device, std::vector<int> attributes, bool isLoopback) {
    if (!device) return nullptr;

    // The list is pairs of key and value, and the closing 0 tells OpenAL where it ends, so nothing
    // may be added after it.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer(device, context, isLoopback));
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context, bool isLoopback) : device(device), context(context) {
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);  // distance is already part of a voice's gain
    for (Voice& voice : voices) {
        alGenSources(1, &voice.source);
        alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    streamer = std::make_unique<AudioStreamer>();
    // A loopback mixer has no thread, because Render refills the streams itself, in step with the
    // samples it produces.
    if (!isLoopback) streamer->StartThread();
}

// The order matters: voices let go of their buffers before these are deleted, and the streamer,
// whose thread makes OpenAL calls, ends while the context is still current. The context must go
// before its device.
Mixer::~Mixer() {
    for (Voice& voice : voices) {
        Free(voice);
        alDeleteSources(1, &voice.source);
    }
    streamer.reset();
    for (const DecodedClip& decoded : decodedClips) alDeleteBuffers(1, &decoded.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void Mixer::Prepare(const AudioClip& clip) {
    if (!clip.IsStreamed()) BufferOf(clip);
}

unsigned Mixer::BufferOf(const AudioClip& clip) {
    for (const DecodedClip& decoded : decodedClips) {
        if (decoded.clip == &clip) return decoded.buffer;
    }
    DeleteUnusedBuffers();

    VorbisDecoder decoder(clip.Encoded());
    std::vector<int16_t> samples(decoder.FrameCount() * decoder.ChannelCount());
    decoder.Read(samples);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    FillBuffer(buffer, samples, decoder);
    decodedClips.push_back({&clip, buffer});
    return buffer;
}

// Clips end with the engine's run, which an output may outlive.
void Mixer::DeleteUnusedBuffers() {
    // A voice whose clip is gone may still hold the clip's buffer, and OpenAL would refuse to
    // delete it, so such voices are freed first.
    for (Voice& voice : voices) {
        if (!voice.clip) Free(voice);
    }
    std::erase_if(decodedClips, [](const DecodedClip& decoded) {
        if (!decoded.clip) alDeleteBuffers(1, &decoded.buffer);
        return !decoded.clip;
    });
}

uint64_t Mixer::Start(const AudioClip& clip, double time, bool loop, const Settings& settings) {
    Voice* voice = FindFreeVoice(clip);
    if (!voice) return 0;

    // State and clip are set before Apply, so that SetGain counts this voice among the copies, and
    // before BufferOf, which frees voices that have no clip.
    voice->state = Voice::State::Sounding;
    voice->clip = &clip;
    Apply(*voice, settings);
    // A streamed clip is looped by its decoder. With AL_LOOPING set, the source would repeat its
    // queue, and no buffer would ever count as processed and come free.
    alSourcei(voice->source, AL_LOOPING, loop && !clip.IsStreamed());
    if (clip.IsStreamed()) {
        streamer->Start(voice->source, clip, time, loop);
    } else {
        alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        alSourcef(voice->source, AL_SEC_OFFSET, static_cast<float>(time));
        alSourcePlay(voice->source);
    }
    voice->id = ++lastId;
    voice->isStreamed = clip.IsStreamed();
    // Counts as continued in its first frame, so the next EndFrame does not release it at once.
    voice->wasContinued = true;
    return voice->id;
}

Mixer::Voice* Mixer::FindFreeVoice(const AudioClip& clip) {
    const auto playsClip = [&](const Voice& voice) {
        return voice.state == Voice::State::Sounding && voice.clip == &clip;
    };
    // Voices that are fading out do not count towards the limit, though they stay taken until
    // EndFrame frees them.
    if (std::ranges::count_if(voices, playsClip) >= MaxVoicesPerClip) return nullptr;

    auto* const free = std::ranges::find(voices, Voice::State::Free, &Voice::state);
    return free == voices.end() ? nullptr : &*free;
}

bool Mixer::Continue(uint64_t id, const Settings& settings) {
    auto* const voice = std::ranges::find(voices, id, &Voice::id);
    // Voices never used share the id 0, and a releasing voice keeps its old id; the check of the
    // state turns both away.
    if (voice == voices.end() || voice->state != Voice::State::Sounding) return false;

    if (voice->settings != settings) Apply(*voice, settings);
    voice->wasContinued = true;
    return true;
}

// Pan becomes a point at distance 1: a pan of 0.6 gives x = 0.6 and z = -0.8. The max keeps the
// root real if pan goes beyond 1.
void Mixer::Apply(Voice& voice, const Settings& settings) {
    voice.settings = settings;
    SetGain(voice);
    alSourcef(voice.source, AL_PITCH, settings.pitch);
    // On the front half of a circle around OpenAL's listener, who stays at the origin and faces -z.
    alSource3f(voice.source, AL_POSITION, settings.pan, 0, -std::sqrt(std::max(0.0f, 1 - settings.pan * settings.pan)));
}

void Mixer::SetGain(Voice& voice) {
    const auto copies = std::ranges::count_if(
        voices, [&](const Voice& other) { return other.state == Voice::State::Sounding && other.clip == voice.clip; });
    // Four copies each play at 4^-0.5 = 0.5 of their gain, twice as loud together as one. With
    // duck at 6 dB, a voice that is no cue is also multiplied by about 0.5.
    float gain = voice.settings.gain * std::pow(static_cast<float>(std::max<std::ptrdiff_t>(copies, 1)), -CrowdDamping);
    if (!voice.settings.isCue) gain *= static_cast<float>(std::pow(10, -duck / 20));
    if (gain == voice.gain) return;

    voice.gain = gain;
    alSourcef(voice.source, AL_GAIN, gain);
}

void Mixer::EndFrame(double elapsed) {
    for (Voice& voice : voices) {
        if (voice.state == Voice::State::Releasing) {
            voice.releaseLeft -= elapsed;
            if (voice.releaseLeft <= 0) Free(voice);
        } else if (voice.state == Voice::State::Sounding && !voice.wasContinued) {
            alSourcef(voice.source, AL_GAIN, 0);
            voice.gain = 0;
            // The voice keeps its source while OpenAL fades to the gain of 0; stopping it here
            // would cut the wave off. It is freed once ReleaseTime has run down in later frames.
            voice.state = Voice::State::Releasing;
            voice.releaseLeft = ReleaseTime;
        }
        voice.wasContinued = false;
    }
    // Runs after the loop, so a cue released in this frame no longer holds the others down, and
    // before the gains, which use the new value.
    Duck(elapsed);
    // As copies of a clip begin and end, the others' share of the crowd changes, and all give way to cues.
    for (Voice& voice : voices) {
        if (voice.state == Voice::State::Sounding) SetGain(voice);
    }
}

// Evenly in decibels, a frame at a time; OpenAL fades each frame's change of gain, so the dip is smooth.
void Mixer::Duck(double elapsed) {
    const bool isCueHeard = std::ranges::any_of(voices, [](const Voice& voice) {
        return voice.state == Voice::State::Sounding && voice.settings.isCue && voice.settings.gain > 0;
    });
    // A frame of 0.016 s adds 0.016 * 6 / 0.08 = 1.2 dB while a cue is heard, and takes away 0.16
    // dB when none is.
    duck = isCueHeard ? std::min(DuckDepth, duck + elapsed * DuckDepth / DuckTime)
                      : std::max(0.0, duck - elapsed * DuckDepth / UnduckTime);
}

void Mixer::Free(Voice& voice) {
    if (voice.state == Voice::State::Free) return;

    // The streamer lets go first; otherwise its thread could queue another buffer on the source
    // after the rewind.
    if (voice.isStreamed) streamer->Stop(voice.source);
    alSourceRewind(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    voice.state = Voice::State::Free;
}

void Mixer::SetSuspended(bool suspended) {
    if (suspended == isSuspended) return;

    isSuspended = suspended;
    if (suspended) {
        alcDevicePauseSOFT(device);
    } else {
        alcDeviceResumeSOFT(device);
    }
}

void Mixer::Render(std::span<float> stereoSamples) {
    constexpr size_t SamplesPerPass = 2048;
    for (size_t first = 0; first < stereoSamples.size(); first += SamplesPerPass) {
        // One refill adds at most one buffer per stream, so long output is cut into passes. A
        // stereo buffer of 16384 samples lasts eight passes at the output's own rate and normal
        // pitch.
        streamer->Refill();
        const size_t count = std::min(SamplesPerPass, stereoSamples.size() - first);
        // OpenAL counts frames, not samples: a last pass of 904 samples is 452 stereo frames.
        alcRenderSamplesSOFT(device, &stereoSamples[first], static_cast<ALCsizei>(count / 2));
    }
}
