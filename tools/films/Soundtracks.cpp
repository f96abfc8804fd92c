/*
 * Writes the films' music as notes and noises at fixed times. An Orchestra gathers them on two
 * tracks, `near`, which stays dry, and `far`, which gets reverberation when Mix joins them. Calls
 * on its parts count in bars, while those on the tracks, and Hit, Explosion and Skirmish, count in
 * seconds. Each film's function fills the first 15 seconds and leaves the rest to Resolve.
 */
#include "Soundtracks.h"

#include <stdexcept>
#include <string>

#include "synth/Score.h"

using namespace Synth;

// In B minor, like the game's music. Two bars last five seconds, which is one shot.
namespace {

// A beat lasts 60 / 96 = 0.625 seconds and a bar of four 2.5, so bar 2 is second 5 and bar 6 is
// second 15. A new tempo would pull the bars away from the hits, which are given in seconds.
constexpr double Tempo = 96;

class Orchestra {
public:
    explicit Orchestra(double seconds) : near(seconds), far(seconds), drums(near, Tempo), hall(far, Tempo) {}

    void Harmony(double bar, double bars, std::string_view bass, std::string_view chord, double level) {
        hall.Chord(Pad, bar, bars, chord, level);
        // Part's notes are measured in beats, so half a bar of A1 becomes "A1:2.000000".
        drums.Melody(Bass, bar, std::string(bass) + ":" + std::to_string(4 * bars), 3 * level);
    }
    void March(double bar, double bars, std::string_view pattern, double level) {
        drums.Rhythm(Thump(55, 0.6), bar, bars, pattern, level);
        hall.Rhythm(Shaker(3), bar, bars, "x.Xxx.Xx", 0.08 * level, 0.3);
    }
    // Wind that gathers and breaks in a low drum.
    void Hit(double time, double level) {
        // The wind starts 1.6 seconds ahead, so Hit(5, ...) is first heard at 3.4. Its two sides
        // differ in their last argument, 29 and 31.
        for (int side : {-1, 1}) far.Add(time - 1.6, Whoosh(300, 4200, 2, 0.8, 30 + side), 0.25 * level, 0.8 * side);
        near.Add(time, Thump(Pitch("B1"), 2.4), level);
    }
    void Explosion(double time, double level) { far.Add(time, Blast(3200, 3.5, 5), level); }
    void Skirmish(double from, double until) {
        Noise chance(11);
        for (double time = from; time < until; time += 0.24 + 0.16 * chance.Next()) {
            // All draws come from one sequence, so adding or moving a Next() changes every later
            // shot. The blast follows its chirp by 0.1 seconds, on the opposite side.
            const double pan = 0.8 * chance.Next();
            far.Add(time, Chirp(1900 + 600 * chance.Next(), 420, 0.16), 0.035, pan);
            if (chance.Next() > 0.2)
                far.Add(time + 0.1, Blast(1800, 0.9, static_cast<uint32_t>(time * 100)), 0.13, -pan);
        }
    }
    // Normalizes last, so that the reverberation, the cut and the fades are already in the level
    // it sets.
    Track Mix() { return Track(near).Add(0, far.Reverb(4, 0.4)).CutRumble().Fade(0.4, 1.8).Normalize(-3); }

    // Declared before the parts, because members are initialized in this order and the parts are
    // built on the tracks.
    Track near, far;
    Part drums, hall;
};

constexpr std::string_view BMinor = "B2 F#3 B3 D4 F#4", GMajor = "G2 D3 B3 D4 G4", DMajor = "D3 A3 D4 F#4 A4";
constexpr std::string_view AMajor = "A2 E3 A3 C#4 E4", EMinor = "E3 G3 B3 E4", CMajor = "C3 G3 C4 E4";
// The A# lies outside the natural B minor scale and leads back to B.
constexpr std::string_view FSharpMajor = "F#2 C#3 A#3 C#4 F#4";
// Lengths in beats follow the colons; each bar adds up to four.
constexpr std::string_view RebelTheme = "B3:1.5 B3:0.5 D4:1 B3:1 | C4:3 G3:1";

// The last shot of each film rises to the home chord: the commander's theme.
void Resolve(Orchestra& band) {
    band.Hit(15, 0.45);
    band.Harmony(6, 1, "G1", GMajor, 0.05);
    band.Harmony(7, 0.5, "A1", AMajor, 0.055);
    band.Harmony(7.5, 1.2, "D2", DMajor, 0.06);
    // The last F#5 starts two beats into bar 7, together with the home chord and the final hit at
    // bar 7.5, which is 18.75 seconds.
    band.hall.Melody(Flute, 6, "B4:1 D5:1 F#5:1.5 G5:0.5 | E5:1 A5:1 F#5:4", 0.15);
    band.hall.Arpeggio(Pluck, 6, 1, "G3 D4 G4 B4 D5", "01234321", 0.13);
    band.hall.Chord(Choir, 7.5, 1.2, "A4 D5 F#5", 0.04);
    band.March(6, 1, "X..xX.x.", 0.3);
    band.Hit(band.hall.TimeOfBar(7.5), 0.4);
}

void LastWorld(Orchestra& band) {
    band.Harmony(0, 1, "D2", DMajor, 0.03);
    band.Harmony(1, 1, "G1", GMajor, 0.035);
    band.hall.Melody(Bell, 0, "-:1 A5:1 F#5:1 D6:1 | B5:2 A5:1 F#5:1", 0.11);
    band.Hit(5, 0.5);
    band.Harmony(2, 1, "B1", BMinor, 0.045);
    band.Harmony(3, 1, "C2", CMajor, 0.045);
    band.hall.Melody(Choir, 2, RebelTheme, 0.12);
    // Lasts until bar 6, where Resolve brings its own march.
    band.March(2, 4, "X..xX...", 0.32);
    band.Harmony(4, 1, "E2", EMinor, 0.045);
    band.Harmony(5, 1, "F#1", FSharpMajor, 0.045);
    band.hall.Melody(Keys, 4, "G5:2 F#5:1 E5:1 | C#5:2 A#4:2", 0.17);
    band.Skirmish(10, 14.6);
    Resolve(band);
}

void WorldBreaker(Orchestra& band) {
    band.Harmony(0, 1, "D2", DMajor, 0.04);
    band.Harmony(1, 1, "A1", AMajor, 0.04);
    band.hall.Arpeggio(Pluck, 0, 2, "D4 E4 A4 D5 E5", "01234321", 0.11);
    band.hall.Melody(Flute, 0, "-:1 D5:1 F#5:1 A5:1 | E5:4", 0.12);
    band.Harmony(2, 1, "B1", BMinor, 0.04);
    band.Harmony(3, 2, "C2", CMajor, 0.045);
    band.Hit(6.4, 0.6);  // the ship leaves the portal
    band.hall.Melody(Choir, 2.5, RebelTheme, 0.13);
    // Leads into the double impact at 12.2, whose own wind joins at 10.6.
    band.far.Add(10.5, Whoosh(160, 2600, 1.9, 0.9, 8), 0.3);
    band.Hit(12.2, 0.7);
    band.Explosion(12.2, 0.8);
    band.Harmony(5, 1, "F#1", FSharpMajor, 0.03);
    Resolve(band);
}

void LastStronghold(Orchestra& band) {
    band.Harmony(0, 1, "B1", BMinor, 0.04);
    band.Harmony(1, 1, "C2", CMajor, 0.04);
    band.hall.Melody(Choir, 0, RebelTheme, 0.12);
    band.March(0, 2, "X...X..x", 0.26);
    band.Hit(5, 0.45);
    band.Harmony(2, 1, "G1", GMajor, 0.05);
    band.Harmony(3, 1, "D2", DMajor, 0.05);
    band.hall.Melody(Flute, 2, "D5:1.5 E5:0.5 G5:1 B5:1 | A5:3 F#5:1", 0.14);
    band.March(2, 4, "X.xxX.x.", 0.33);
    band.Hit(10, 0.5);
    band.Harmony(4, 1, "E2", EMinor, 0.05);
    band.Harmony(5, 1, "F#1", FSharpMajor, 0.055);
    band.hall.Arpeggio(Pluck, 4, 2, "B3 E4 F#4 B4 E5", "02132431", 0.14);
    band.Skirmish(10, 14.8);
    Resolve(band);
}

}  // namespace

// `seconds` sets only the length of the tracks; the notes keep their times and don't stretch with
// it.
Track MakeSoundtrack(std::string_view film, double seconds) {
    Orchestra band(seconds);
    if (film == "LastWorld") {
        LastWorld(band);
    } else if (film == "WorldBreaker") {
        WorldBreaker(band);
    } else if (film == "LastStronghold") {
        LastStronghold(band);
    } else {
        throw std::invalid_argument(std::string(film) + " has no soundtrack");
    }
    return band.Mix();
}
