#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioOutput.h"

// What a loopback output played: left and right samples in turn.
struct Recording {
    enum Side { Left, Right };

    float Peak() const {
        float peak = 0;
        for (float sample : samples) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    // The root mean square of one side.
    float Level(Side side = Left) const {
        double sum = 0;
        for (size_t i = side; i < samples.size(); i += 2) sum += samples[i] * samples[i];
        return static_cast<float>(std::sqrt(2 * sum / static_cast<double>(samples.size())));
    }

    // The greatest jump between neighbouring samples of one side; a click is a big one.
    float LargestStep() const {
        float step = 0;
        for (size_t i = 2; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 2]));
        return step;
    }

    bool IsSilent() const { return Peak() < 0.0001f; }

    std::vector<float> samples;
};

// A test fixture whose frames are heard through a loopback output.
template <class Fixture>
class ListeningTest : public Fixture {
protected:
    // Runs the game for that long, and returns what it played meanwhile.
    Recording Listen(float seconds) {
        heard = {};
        this->RunFor(seconds);
        return heard;
    }

    void StepFrame(float seconds) override {
        Fixture::StepFrame(seconds);
        const std::vector<float> frame =
            output.Render(static_cast<int>(std::lround(seconds * AudioOutput::LoopbackSampleRate)));
        heard.samples.insert(heard.samples.end(), frame.begin(), frame.end());
    }

    AudioOutput output{AudioOutput::Kind::Loopback};
    Recording heard;
};
