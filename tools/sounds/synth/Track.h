#pragma once

#include <string>

#include "synth/Dsp.h"

namespace Synth {

// A stereo recording of fixed length. In a looping track whatever runs past the end, notes and effect tails alike,
// sounds at the start, so the seam is like any other moment.
class Track {
public:
    enum class Kind { OneShot, Loop };
    enum class Channels { Mono = 1, Stereo = 2 };

    explicit Track(double duration, Kind kind = Kind::OneShot);

    double Duration() const { return static_cast<double>(left.size()) / SampleRate; }

    // `pan` runs from -1 (left) to 1 (right).
    Track& Add(double time, const Signal& signal, double gain = 1, double pan = 0);
    Track& Add(double time, const Track& other, double gain = 1);

    // Repeats that bounce between the sides and grow darker.
    Track& Echo(double delay, double feedback, double wet);
    // A hall whose tail takes `decayTime` to fall by 60 dB.
    Track& Reverb(double decayTime, double wet);
    // Removes rumble that no speaker plays and that only eats headroom.
    Track& CutRumble();
    Track& Fade(double fadeIn, double fadeOut);
    // Cuts what comes before the track first reaches 40 dB below its peak, so that it sounds the moment it plays.
    Track& TrimStart();
    // Scales the track so that its highest sample is at `peakLevel` dB below full scale.
    Track& Normalize(double peakLevel);
    // Brings the track to an integrated loudness in LUFS (EBU R128) while a limiter that looks ahead holds its peaks
    // at `peakLevel` dB, so that the loudness does not cost headroom.
    Track& Master(double loudness, double peakLevel);
    // Narrows the swings of short-term loudness (over 3 s) around `loudness` by `ratio`, as a mastering engineer rides
    // the fader, so that loud passages leave room for what plays over them and calm ones are not lost.
    Track& Level(double loudness, double ratio);
    // Turns down, smoothly, whatever would pass `peakLevel` dB below full scale.
    Track& Limit(double peakLevel);
    // The integrated loudness in LUFS.
    double Loudness() const;

    // A copy of a stretch; in a loop it may begin before the start or run past the end.
    Track Excerpt(double start, double duration) const;

    // Writes Ogg Vorbis; `quality` runs from 0 to 1. Throws when the file cannot be written.
    void Save(const std::string& path, Channels channels, float quality = 0.5f) const;

private:
    template <typename Effect>
    Track& Apply(Effect effect);
    void Mix(Signal& channel, double time, const Signal& signal, double gain) const;

    Signal left;
    Signal right;
    Kind kind;
};

}  // namespace Synth
