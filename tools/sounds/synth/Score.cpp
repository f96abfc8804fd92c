/*
 * Turns written notes and patterns into signals mixed onto a Track. Part's methods work out when
 * each note falls and what it sounds like, and all of them end in Play. Play draws two random
 * values per note from one sequence, so adding or reordering calls on a Part changes the small
 * variations of the notes after them.
 */
#include "synth/Score.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace Synth {
namespace {

constexpr int EighthsPerBar = 8;

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        // Only a bar line standing alone between spaces is dropped.
        if (word != "|") words.push_back(word);
    }
    return words;
}

}  // namespace

double Pitch(std::string_view note) {
    // A letter's position is its semitone above C, the spaces standing for the black keys.
    constexpr std::string_view Scale = "C D EF G A B";
    if (note.size() < 2 || Scale.find(note[0]) == std::string_view::npos || note.back() < '0' || note.back() > '9') {
        throw std::invalid_argument("Not a note: " + std::string(note));
    }
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    // "F#5" gives 5 + 1 - 9 + 12 = 9 semitones above A4, about 740 Hz.
    const int aboveA4 = static_cast<int>(Scale.find(note[0])) + accidental - 9 + 12 * (note.back() - '4');
    return 440 * std::exp2(aboveA4 / 12.0);
}

std::vector<double> Pitches(std::string_view notes) {
    std::vector<double> pitches;
    for (const std::string& note : Words(notes)) pitches.push_back(Pitch(note));
    return pitches;
}

Part::Part(Track& track, double beatsPerMinute, double firstBar)
    : track(track), beat(60 / beatsPerMinute), firstBar(firstBar) {}

void Part::Play(double time, const Signal& signal, double gain, double pan) {
    const double lateness = 0.005 * touch.Next();
    track.Add(time + lateness, signal, gain * (1 + 0.12 * touch.Next()), pan);
}

void Part::Melody(Instrument instrument, double bar, std::string_view notes, double gain, double pan) {
    double time = TimeOfBar(bar);
    for (const std::string& word : Words(notes)) {
        const size_t colon = word.find(':');
        // A note without a colon makes `colon + 1` wrap to 0, and stod then throws on the note's
        // name.
        const double duration = Beats(std::stod(word.substr(colon + 1)));
        if (word[0] != '-') Play(time, instrument(Pitch(word.substr(0, colon)), duration), gain, pan);
        // Adds the written length, not the varied one, so lateness does not build up.
        time += duration;
    }
}

void Part::Chord(Instrument instrument, double bar, double bars, std::string_view notes, double gain) {
    // Slow instruments begin early, so that the new harmony has arrived by the bar line.
    const double start = TimeOfBar(bar) - Beats(0.4);
    for (double pitch : Pitches(notes)) {
        for (double side : {-1.0, 1.0}) {
            // The slight detuning, 439.65 and 440.35 Hz for A4, keeps the two sides from merging
            // into one centred sound.
            Play(start, instrument(pitch * (1 + 0.0008 * side), Beats(4 * bars)), gain, 0.7 * side);
        }
    }
}

void Part::Arpeggio(Instrument instrument, double bar, double bars, std::string_view notes, std::string_view pattern,
                    double gain) {
    const std::vector<double> pitches = Pitches(notes);
    for (int step = 0; step < bars * EighthsPerBar; ++step) {
        const char symbol = pattern[step % pattern.size()];
        if (symbol == '.') continue;

        const double accent = step % 4 == 0 ? 1 : 0.72;
        // `at` throws std::out_of_range for a digit beyond the notes given.
        Play(TimeOfBar(bar) + Beats(step / 2.0), instrument(pitches.at(symbol - '0'), Beats(2.5)), gain * accent,
             0.55 * std::sin(step * 0.9));
    }
}

void Part::Rhythm(const Signal& hit, double bar, double bars, std::string_view pattern, double gain, double pan) {
    for (int step = 0; step < bars * EighthsPerBar; ++step) {
        const char symbol = pattern[step % pattern.size()];
        // Anything but a dot or "X" plays as a light hit, even a space.
        if (symbol != '.') Play(TimeOfBar(bar) + Beats(step / 2.0), hit, symbol == 'X' ? gain : gain / 2, pan);
    }
}

}  // namespace Synth
