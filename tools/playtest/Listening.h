#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Ref.h"

// What the game plays during a playtest, heard through a loopback output at the fixed step: the mix, and when each
// sound started.
class Listening final : public Tracked {
public:
    static constexpr int SampleRate = AudioOutput::LoopbackSampleRate;

    struct Start {
        double seconds;
        std::string name;

        friend bool operator==(const Start&, const Start&) = default;
    };

    // To be called after each start of the game, whose run ends what was followed before.
    void Follow();
    // Mixes the frame that has just been played.
    void Hear(float seconds);

    double Seconds() const { return static_cast<double>(samples.size()) / 2 / SampleRate; }
    // Left and right in turn, with full scale at 1.
    const std::vector<float>& Samples() const { return samples; }
    const std::vector<Start>& Starts() const { return starts; }

    // A WAV file of 32-bit floating-point samples, and beside it a text file with a line "SECONDS NAME" for each
    // start. Throws std::runtime_error when they cannot be written.
    void Write(const std::string& wavePath) const;

private:
    AudioOutput output{AudioOutput::Kind::Loopback};
    std::vector<float> samples;
    std::vector<Start> starts;
};
