#pragma once

#include <span>
#include <vector>

// Measures stereo sound, left and right samples in turn, as an audio engineer would: loudness in LUFS and true peak in
// dBTP after EBU R128, through libebur128.
struct Loudness {
    static constexpr double Step = 0.1;  // seconds between the entries of `momentary` and `shortTerm`

    double integrated = 0;
    double truePeak = 0;
    // The loudness of the 0.4 s and of the 3 s that end at each step, in LUFS.
    std::vector<double> momentary;
    std::vector<double> shortTerm;

    double LoudestMomentary(double from = 0, double to = 1e9) const;
    // The short-term loudness of the 3 s that end at `time`.
    double ShortTermUntil(double time) const;
    double ShortTermAround(double time) const { return ShortTermUntil(time + 1.5); }

    static Loudness Of(std::span<const float> samples, int sampleRate);
};

// A Butterworth filter, of the fourth order unless asked otherwise, for the measurements of spectral balance; a
// high-pass at 300 Hz stands in for a phone's small speaker.
std::vector<float> HighPassed(std::span<const float> samples, int sampleRate, double cutoff, int order = 4);
std::vector<float> LowPassed(std::span<const float> samples, int sampleRate, double cutoff);

double Energy(std::span<const float> samples);
// The seconds before the sound first reaches 40 dB below its peak.
double LeadingSilence(std::span<const float> samples, int sampleRate);
