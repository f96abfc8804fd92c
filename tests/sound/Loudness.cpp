/*
 * Measures interleaved stereo sound. Loudness::Of feeds it to libebur128 one Step at a time and
 * keeps the momentary and short-term reading after each, so entry i belongs to the time (i + 1) *
 * Step; the two lookups depend on that. The free functions filter such sound, sum its energy and
 * find where it begins.
 */
#include "sound/Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

double Loudness::LoudestMomentary(double from, double to) const {
    double loudest = -HUGE_VAL;
    for (size_t i = 0; i < momentary.size(); ++i) {
        const double time = static_cast<double>(i + 1) * Step;
        // A momentary reading covers the 0.4 seconds before its time, and counts if that window
        // overlaps the range: the one at 1.0 covers 0.6 to 1.0 and so counts from 0.9 on. If none
        // does, the result stays minus infinity.
        if (time > from && time - 0.4 < to) loudest = std::max(loudest, momentary[i]);
    }
    return loudest;
}

double Loudness::ShortTermUntil(double time) const {
    if (shortTerm.empty()) return -HUGE_VAL;
    // The nearest reading is taken, so 3 * Step gives index 2. Times before the first or after the
    // last reading are held to those by the clamp.
    const auto index = static_cast<long long>(std::lround(time / Step)) - 1;
    return shortTerm[static_cast<size_t>(std::clamp(index, 0LL, static_cast<long long>(shortTerm.size()) - 1))];
}

Loudness Loudness::Of(std::span<const float> samples, int sampleRate) {
    const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
        ebur128_init(2, static_cast<unsigned long>(sampleRate),
                     EBUR128_MODE_I | EBUR128_MODE_S | EBUR128_MODE_M | EBUR128_MODE_TRUE_PEAK),
        [](ebur128_state* state) { ebur128_destroy(&state); });
    if (!meter) throw std::runtime_error("the loudness meter cannot be made");

    Loudness loudness;
    const auto frames = samples.size() / 2;
    const auto step = static_cast<size_t>(std::lround(Step * sampleRate));
    // Frames left over at the end that do not fill a step are not measured at all.
    for (size_t first = 0; first + step <= frames; first += step) {
        ebur128_add_frames_float(meter.get(), &samples[2 * first], step);
        double value = 0;
        ebur128_loudness_momentary(meter.get(), &value);
        loudness.momentary.push_back(value);
        ebur128_loudness_shortterm(meter.get(), &value);
        loudness.shortTerm.push_back(value);
    }
    ebur128_loudness_global(meter.get(), &loudness.integrated);
    double peak = 0;
    for (unsigned channel : {0U, 1U}) {
        double channelPeak = 0;
        ebur128_true_peak(meter.get(), channel, &channelPeak);
        peak = std::max(peak, channelPeak);
    }
    // Converts to decibels. The floor keeps silence at -200, where the logarithm of zero would be
    // minus infinity.
    loudness.truePeak = 20 * std::log10(std::max(peak, 1e-10));
    return loudness;
}

namespace {

// One second-order section of a Butterworth filter, after the Audio EQ Cookbook.
struct Section {
    double b0, b1, b2, a1, a2;
    // One pair per channel, so that left and right do not run into each other.
    double state[2][2] = {};

    Section(int sampleRate, double cutoff, double q, bool isHighPass) {
        const double w = 2 * std::numbers::pi * cutoff / sampleRate;
        const double alpha = std::sin(w) / (2 * q);
        // All coefficients are divided by this, which spares Process the division.
        const double a0 = 1 + alpha;
        const double c = std::cos(w);
        b1 = isHighPass ? -(1 + c) / a0 : (1 - c) / a0;
        b0 = b2 = isHighPass ? (1 + c) / 2 / a0 : (1 - c) / 2 / a0;
        a1 = -2 * c / a0;
        a2 = (1 - alpha) / a0;
    }

    float Process(float input, size_t channel) {
        double* s = state[channel];
        const double output = b0 * input + s[0];
        s[0] = b1 * input - a1 * output + s[1];
        s[1] = b2 * input - a2 * output;
        return static_cast<float>(output);
    }
};

std::vector<float> Filtered(std::span<const float> samples, int sampleRate, double cutoff, int order, bool isHighPass) {
    std::vector<Section> sections;
    const int pairs = order / 2;
    for (int k = 0; k < pairs; ++k) {
        // Order 4 gives two sections with q of about 1.31 and 0.54, which together make the flat
        // Butterworth response.
        const double angle = std::numbers::pi * (2 * k + 1) / (2 * order);
        sections.emplace_back(sampleRate, cutoff, 1 / (2 * std::sin(angle)), isHighPass);
    }
    std::vector<float> output(samples.begin(), samples.end());
    for (Section& section : sections) {
        for (size_t i = 0; i < output.size(); ++i) output[i] = section.Process(output[i], i % 2);
    }
    return output;
}

}  // namespace

std::vector<float> HighPassed(std::span<const float> samples, int sampleRate, double cutoff, int order) {
    return Filtered(samples, sampleRate, cutoff, order, true);
}

std::vector<float> LowPassed(std::span<const float> samples, int sampleRate, double cutoff) {
    return Filtered(samples, sampleRate, cutoff, 4, false);
}

double Energy(std::span<const float> samples) {
    double sum = 0;
    for (float sample : samples) sum += static_cast<double>(sample) * sample;
    return sum;
}

double LeadingSilence(std::span<const float> samples, int sampleRate) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    // Sound begins at a hundredth of the peak, 40 dB below it. In pure silence the first sample
    // already matches, so the result is 0.
    const auto first = std::ranges::find_if(samples, [&](float sample) { return std::abs(sample) >= peak / 100; });
    // Two samples make a frame: index 960 at 48000 Hz is 0.01 seconds.
    return static_cast<double>(first - samples.begin()) / 2 / sampleRate;
}
