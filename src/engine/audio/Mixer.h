#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Ref.h"

class AudioClip;
class AudioStreamer;
struct ALCcontext_struct;
struct ALCdevice_struct;

// A fixed set of OpenAL voices behind a limiter. A voice sounds for as long as it is continued in every frame; one that
// is not fades out within a few milliseconds, so no way of stopping a sound can click. While a cue, a sound that the
// player must notice, is heard, every other voice gives way to it, so that the cues stand out and keep the headroom.
class Mixer {
public:
    struct Settings {
        float gain = 1;
        float pitch = 1;
        float pan = 0;  // -1 (left) to 1 (right); a stereo clip ignores it
        bool isCue = false;

        friend bool operator==(const Settings&, const Settings&) = default;
    };

    // Both give none when the device cannot be opened.
    static std::unique_ptr<Mixer> OpenDevice();
    static std::unique_ptr<Mixer> OpenLoopback(int sampleRate);
    Mixer(const Mixer&) = delete;
    ~Mixer();

    // Decodes a short clip ahead of its first play.
    void Prepare(const AudioClip& clip);

    // Returns the play's id, or 0 when no voice can be spared.
    uint64_t Start(const AudioClip& clip, double time, bool loop, const Settings& settings);
    // False when the id names no sounding voice.
    bool Continue(uint64_t id, const Settings& settings);
    void EndFrame(double elapsed);

    // Device only.
    void SetSuspended(bool suspended);
    // Loopback only.
    void Render(std::span<float> stereoSamples);

private:
    static constexpr int VoiceCount = 64;
    // More copies of one clip add only loudness, and would crowd out the other sounds.
    static constexpr int MaxVoicesPerClip = 5;
    // Copies of one clip that sound together are each turned down by the count to this power, so that a crowd of them
    // grows louder only slowly and its peaks stay under what plays beside it.
    static constexpr float CrowdDamping = 0.5f;
    // While a cue sounds, the other voices are turned down by this many decibels; they fade there and back.
    static constexpr double DuckDepth = 6;
    static constexpr double DuckTime = 0.08;   // seconds, all the way down
    static constexpr double UnduckTime = 0.6;  // and back up
    // Longer than the device's period, so that the fade to silence has been mixed before the voice stops.
    static constexpr double ReleaseTime = 0.1;

    struct Voice {
        enum class State { Free, Sounding, Releasing };

        unsigned source = 0;
        State state = State::Free;
        uint64_t id = 0;
        Ref<const AudioClip> clip;
        Settings settings;
        // As the source has it: the settings' gain, turned down in a crowd and, unless it is a cue, while one sounds;
        // -1 before the first.
        float gain = -1;
        bool isStreamed = false;
        bool wasContinued = false;
        double releaseLeft = 0;
    };
    struct DecodedClip {
        Ref<const AudioClip> clip;
        unsigned buffer = 0;
    };

    static std::unique_ptr<Mixer> Open(ALCdevice_struct* device, std::vector<int> attributes, bool isLoopback);
    Mixer(ALCdevice_struct* device, ALCcontext_struct* context, bool isLoopback);

    unsigned BufferOf(const AudioClip& clip);
    void DeleteUnusedBuffers();
    Voice* FindFreeVoice(const AudioClip& clip);
    void Apply(Voice& voice, const Settings& settings);
    void SetGain(Voice& voice);
    void Duck(double elapsed);
    void Free(Voice& voice);

    ALCdevice_struct* device;
    ALCcontext_struct* context;
    std::array<Voice, VoiceCount> voices;
    std::vector<DecodedClip> decodedClips;
    std::unique_ptr<AudioStreamer> streamer;
    uint64_t lastId = 0;
    double duck = 0;  // how far the voices that are not cues are turned down now, in decibels
    bool isSuspended = false;
};
