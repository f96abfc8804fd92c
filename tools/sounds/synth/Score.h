#pragma once

#include <string_view>
#include <vector>

#include "synth/Instruments.h"
#include "synth/Track.h"

namespace Synth {

// The frequency of a note such as "A4", "F#5" or "Bb2". Throws std::invalid_argument for anything else.
double Pitch(std::string_view note);
// The frequencies of notes separated by spaces.
std::vector<double> Pitches(std::string_view notes);

// One player's part in a piece in four-four time, written onto a track by bar. Bars count from 0, and may be
// fractions. Timing and touch vary a little from note to note, as a person's do.
class Part {
public:
    // `firstBar` is the time on the track at which bar 0 begins.
    Part(Track& track, double beatsPerMinute, double firstBar = 0);

    // Words such as "F#5:1.5" (a note and its beats) and "-:2" (a rest); "|" marks a bar line for the reader.
    void Melody(Instrument instrument, double bar, std::string_view notes, double gain, double pan = 0);
    // Holds the notes for `bars`, each doubled across the stereo field.
    void Chord(Instrument instrument, double bar, double bars, std::string_view notes, double gain);
    // Repeats `pattern` in eighth notes: a digit plays that one of `notes`, a dot rests.
    void Arpeggio(Instrument instrument, double bar, double bars, std::string_view notes, std::string_view pattern,
                  double gain);
    // Repeats `pattern` in eighth notes: "X" is a full hit, "x" a light one, a dot rests.
    void Rhythm(const Signal& hit, double bar, double bars, std::string_view pattern, double gain, double pan = 0);

    double Beats(double count) const { return count * beat; }
    double TimeOfBar(double bar) const { return firstBar + Beats(4 * bar); }

private:
    void Play(double time, const Signal& signal, double gain, double pan);

    Track& track;
    double beat;  // seconds
    double firstBar;
    Noise touch{7};
};

}  // namespace Synth
