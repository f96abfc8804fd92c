#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

class Mixer;

// Makes the game heard for as long as it exists; there is one at a time. Without one the game is silent, and nothing
// is decoded.
class AudioOutput final : public Tracked {
public:
    enum class Kind {
        Device,    // the system's sound device; when there is none, a warning and silence
        Loopback,  // mixes only when Render is called
    };

    static constexpr int LoopbackSampleRate = 44100;

    explicit AudioOutput(Kind kind);
    ~AudioOutput() override;

    // Holds the device still, for while the engine runs no frames.
    void SetSuspended(bool suspended);
    // The next `frameCount` frames of a loopback output, left and right in turn, with full scale at 1.
    std::vector<float> Render(int frameCount);

private:
    friend class Audio;
    static Mixer* CurrentMixer();

    static inline Ref<AudioOutput> current;

    std::unique_ptr<Mixer> mixer;
};
