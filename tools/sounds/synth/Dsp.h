#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

// The sample-by-sample building blocks of the synthesiser. Times are seconds and frequencies hertz throughout.
namespace Synth {

constexpr int SampleRate = 44100;
constexpr double Tau = 2 * std::numbers::pi;

// One channel of samples.
using Signal = std::vector<float>;

inline size_t Samples(double seconds) { return static_cast<size_t>(std::llround(seconds * SampleRate)); }
inline double Decibels(double level) { return std::pow(10.0, level / 20); }

// Eases from 0 at time 0 to 1 at `duration`, and stays there.
inline double Rise(double time, double duration) {
    const double x = std::clamp(time / duration, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// Falls from 1 by 60 dB over `duration`.
inline double Decay(double time, double duration) { return std::exp(-6.9 * time / duration); }

// Rises over `attack`, holds until `held` and falls over `release`.
inline double Swell(double time, double attack, double held, double release) {
    return Rise(time, attack) * (1 - Rise(time - held, release));
}

// Moves from one frequency to another in even musical steps.
inline double Glide(double from, double to, double progress) { return from * std::pow(to / from, progress); }

// Calls `sample(time)` for each sample, and softens both ends so that no signal can click.
template <typename Function>
Signal Render(double duration, Function sample) {
    Signal signal(Samples(duration));
    for (size_t i = 0; i < signal.size(); ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        signal[i] = static_cast<float>(sample(time) * Rise(time, 0.002) * Rise(duration - time, 0.02));
    }
    return signal;
}

class Oscillator {
public:
    explicit Oscillator(double startPhase = 0) : phase(startPhase) {}

    double Sine(double frequency) { return std::sin(Tau * Advance(frequency)); }

    // A sawtooth whose jump is rounded off, so that it does not alias.
    double Saw(double frequency) {
        const double position = Advance(frequency);
        const double step = frequency / SampleRate;
        const double after = std::max(0.0, 1 - position / step);
        const double before = std::max(0.0, 1 - (1 - position) / step);
        return 2 * position - 1 + after * after - before * before;
    }

private:
    double Advance(double frequency) {
        phase += frequency / SampleRate;
        phase -= std::floor(phase);
        return phase;
    }

    double phase;  // in cycles
};

// White noise from -1 to 1. A seed always gives the same values, so the generated files repeat.
class Noise {
public:
    explicit Noise(uint32_t seed) : state(seed * 2654435761u | 1) {}

    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state / 2147483648.0 - 1;
    }

private:
    uint32_t state;
};

// A two-pole state-variable filter; the cut-off may change with every sample.
class Filter {
public:
    explicit Filter(double resonance = 0.707) : damping(1 / resonance) {}

    double LowPass(double input, double cutoff) { return Step(input, cutoff).low; }
    double BandPass(double input, double centre) { return Step(input, centre).band * damping; }
    double HighPass(double input, double cutoff) {
        const Outputs outputs = Step(input, cutoff);
        return input - damping * outputs.band - outputs.low;
    }

private:
    struct Outputs {
        double band, low;
    };

    Outputs Step(double input, double cutoff) {
        const double gain = std::tan(std::numbers::pi * std::min(cutoff / SampleRate, 0.45));
        const double band = (bandState + gain * (input - lowState)) / (1 + gain * (gain + damping));
        const double low = lowState + gain * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return {band, low};
    }

    double damping;
    double bandState = 0;
    double lowState = 0;
};

class DelayLine {
public:
    explicit DelayLine(double duration) : samples(Samples(duration)) {}

    // The value that was pushed one duration ago.
    double Output() const { return samples[cursor]; }

    void Push(double input) {
        samples[cursor] = input;
        cursor = (cursor + 1) % samples.size();
    }

    // Smears the input in time without colouring it.
    double AllPass(double input, double feedback) {
        const double delayed = Output();
        const double stored = input + feedback * delayed;
        Push(stored);
        return delayed - feedback * stored;
    }

private:
    std::vector<double> samples;
    size_t cursor = 0;
};

}  // namespace Synth
