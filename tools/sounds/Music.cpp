#include "Music.h"

#include <span>

#include "synth/Score.h"

using namespace Synth;

// Both pieces are in B minor and its relative D major, as the sound effects are, so effects never clash with them.
namespace {

// Two bars of harmony.
struct Harmony {
    std::string_view bass;
    std::string_view pad;
    std::string_view arpeggio;  // five notes, rising
};

constexpr Harmony BMinor9{"B1", "B2 F#3 A3 D4 F#4", "B3 F#4 B4 C#5 D5"};
constexpr Harmony GMajor9{"G1", "G2 D3 A3 B3 F#4", "G3 D4 A4 B4 D5"};
constexpr Harmony DAdd9{"D2", "D3 A3 D4 E4 F#4", "D4 F#4 A4 D5 E5"};
constexpr Harmony DOverFSharp{"F#1", "F#2 D3 A3 D4 E4", "F#3 D4 A4 D5 E5"};
constexpr Harmony AAdd9{"A1", "A2 E3 A3 C#4 E4", "A3 E4 A4 B4 C#5"};
constexpr Harmony ASuspended{"A1", "A2 E3 B3 D4 E4", "A3 E4 A4 B4 E5"};
constexpr Harmony EMinor9{"E2", "E3 G3 B3 D4 F#4", "E4 G4 B4 D5 F#5"};
constexpr Harmony FSharpMinor7{"F#1", "F#2 E3 A3 C#4 E4", "F#3 C#4 A4 C#5 E5"};

// What accompanies the melody for eight bars. An empty pattern or a level of 0 leaves that player out.
struct Section {
    Harmony harmonies[4];
    double padLevel;
    std::string_view arpeggio;
    double arpeggioLevel;
    double bassLevel;
    std::string_view drum = {};
    std::string_view shaker = {};
};

constexpr int BarsPerSection = 8;

// Mastered as games and streaming are for phones, with headroom left for the effects that play over the music.
constexpr double MusicLoudness = -16.4;
constexpr double MusicPeak = -10;
constexpr double MusicLevelling = 8;
// The bass and the drum sit back, so that a small speaker does not spend its loudness on what it cannot play.
constexpr double BassShare = 0.55;

// The players of a looping piece. They sit on three tracks, each with its own echo and distance.
class Band {
public:
    Band(double tempo, size_t sectionCount, double firstBar)
        : duration(static_cast<double>(sectionCount) * BarsPerSection * 4 * 60 / tempo),
          near(duration, Track::Kind::Loop),
          echoing(near),
          far(near),
          rhythm(near, tempo, firstBar),
          lead(echoing, tempo, firstBar),
          pads(far, tempo, firstBar) {}

    void Accompany(std::span<const Section> sections) {
        int bar = 0;
        for (const Section& section : sections) {
            if (!section.drum.empty())
                rhythm.Rhythm(Thump(52, 0.55), bar, BarsPerSection, section.drum, 0.26 * BassShare);
            if (!section.shaker.empty()) lead.Rhythm(Shaker(3), bar, BarsPerSection, section.shaker, 0.022, 0.35);
            for (const Harmony& harmony : section.harmonies) {
                PlayHarmony(section, harmony, bar);
                bar += 2;
            }
        }
    }

    // Wind that gathers for two bars and breaks on the first beat of `bar`.
    void LeadInto(double bar, double gain) {
        const double length = pads.Beats(8);
        for (int side : {-1, 1}) {
            far.Add(pads.TimeOfBar(bar) - length * 0.8, Whoosh(400, 5200, length, 0.8, 20 + side), gain, 0.8 * side);
        }
        near.Add(pads.TimeOfBar(bar), Thump(Pitch("B1"), 2.4), gain * 3);
    }

    Track Mix() {
        echoing.Echo(lead.Beats(0.75), 0.45, 0.36).Reverb(4.5, 0.36);
        far.Reverb(6, 0.5);
        return Track(near)
            .Add(0, echoing)
            .Add(0, far)
            .CutRumble()
            .Level(MusicLoudness, MusicLevelling)
            .Master(MusicLoudness, MusicPeak);
    }

private:
    void PlayHarmony(const Section& section, const Harmony& harmony, int bar) {
        pads.Chord(Pad, bar, 2, harmony.pad, section.padLevel);
        if (!section.arpeggio.empty()) {
            lead.Arpeggio(Pluck, bar, 2, harmony.arpeggio, section.arpeggio, section.arpeggioLevel);
        }
        if (section.bassLevel == 0) return;

        // The bass holds its note in the calm sections, and moves when the drum does.
        const std::string root(harmony.bass);
        const std::string line =
            section.drum.empty() ? root + ":8" : root + ":3 " + root + ":1 " + root + ":2.5 " + root + ":1.5";
        rhythm.Melody(Bass, bar, line, section.bassLevel * BassShare);
    }

    double duration;
    Track near, echoing, far;

public:
    Part rhythm, lead, pads;
};

// The title screen joins its music at these fractions of its length: the first as the logo fades in, four seconds
// after the intro began, and the second when the intro is skipped.
constexpr double LogoJoin = 0.086;
constexpr double SkipJoin = 0.09;
constexpr double IntroLeadTime = 4;

// A wide, hopeful theme: 32 bars at 80 beats a minute.
Track TitleMusic() {
    constexpr double Duration = 96;
    constexpr Section Sections[] = {
        {{BMinor9, GMajor9, DAdd9, AAdd9}, 0.040, "01234321", 0.12, 0.14},
        {{BMinor9, GMajor9, EMinor9, FSharpMinor7}, 0.042, "02132431", 0.13, 0.15, "X.....x.", "..x...X."},
        {{GMajor9, AAdd9, FSharpMinor7, BMinor9}, 0.048, "01243214", 0.14, 0.17, "X..x..x.", "x.Xxx.Xx"},
        {{EMinor9, DOverFSharp, GMajor9, ASuspended}, 0.034, "0.2.4..3", 0.10, 0.08},
    };
    // The theme enters just after both joins, so the file opens with the quiet last bars that lead to it.
    Band band(80, std::size(Sections), SkipJoin * Duration + 0.16);
    band.Accompany(Sections);

    band.lead.Melody(Keys, 0,
                     "F#5:3 E5:0.5 D5:0.5 | B4:2 D5:1 F#5:1 | A5:3 F#5:1 | D5:3 E5:1 | "
                     "F#5:1.5 A5:0.5 D6:2 | C#6:1 A5:1 F#5:2 | E5:3 C#5:1 | B4:2 C#5:1 E5:1",
                     0.19, -0.1);
    band.lead.Melody(Flute, 8,
                     "F#5:3 E5:0.5 D5:0.5 | B4:2 D5:1 F#5:1 | B5:3 A5:1 | F#5:3 D5:1 | "
                     "G5:1.5 F#5:0.5 E5:2 | B4:2 D5:1 E5:1 | C#5:4 | -:1 C#5:1 E5:1 A5:1 | "
                     "B5:3 A5:0.5 B5:0.5 | D6:2 B5:2 | C#6:3 B5:0.5 A5:0.5 | E5:3 F#5:1 | "
                     "A5:3 F#5:0.5 E5:0.5 | C#5:2 E5:2 | D5:1 C#5:1 B4:5",
                     0.115, 0.1);
    band.lead.Melody(Keys, 16, "D5:4 | B4:4 | E5:4 | C#5:4 | C#5:4 | A4:4 | F#4:4", 0.10, -0.4);
    band.pads.Melody(Bell, 24, "B5:4 | F#6:2 E6:2 | D6:4 | A5:4 | B5:4 | D6:4 | E6:4 | A5:2 B5:1 E6:1", 0.10, 0.2);

    band.pads.Chord(Choir, 0, 2, "B4 F#5", 0.022);
    int bar = 16;
    for (const char* voices : {"B4 D5", "A4 E5", "A4 C#5", "F#4 D5"}) {
        band.pads.Chord(Choir, bar, 2, voices, 0.036);
        bar += 2;
    }
    band.LeadInto(0, 0.09);
    band.LeadInto(16, 0.06);
    return band.Mix();
}

// The title music's own lead-up to the logo, under a rising run of bells that is over by the join. From there on the
// two tracks are the same, so the cross-fade between them cannot be heard.
Track TitleIntro(const Track& title) {
    Track intro = title.Excerpt(LogoJoin * title.Duration() - IntroLeadTime, 10);
    Track bells(IntroLeadTime);
    double time = 0.4;
    for (double pitch : Pitches("A4 E5 A5 B5 E6 A6")) {
        bells.Add(time, Bell(pitch, 1.8), 0.09, time - 1.3);
        time += 0.375;
    }
    return intro.Add(0, bells.Reverb(2.5, 0.5).Fade(0.01, 1)).Fade(1, 3).Limit(MusicPeak);
}

// Patient music to think to, which gathers a pulse and lets it go again: 48 bars at 72 beats a minute.
Track BattleMusic() {
    constexpr Section Sections[] = {
        {{BMinor9, GMajor9, BMinor9, ASuspended}, 0.038, "0..1..2.0..1..4.", 0.11, 0.10},
        {{BMinor9, GMajor9, EMinor9, FSharpMinor7}, 0.038, "0.12.13.0.12.43.", 0.12, 0.14, "X.......X.....x."},
        {{GMajor9, DOverFSharp, EMinor9, AAdd9}, 0.042, "0121312402131243", 0.12, 0.15, "X.....x.", "..x...X."},
        {{DAdd9, GMajor9, DOverFSharp, ASuspended}, 0.036, "4...2.....3...1.", 0.09, 0.07},
        {{BMinor9, AAdd9, GMajor9, FSharpMinor7}, 0.044, "0213241302132434", 0.13, 0.16, "X..x..x.", "x.Xxx.Xx"},
        {{EMinor9, BMinor9, GMajor9, ASuspended}, 0.040, "0.2.1.3.0.2.4...", 0.11, 0.12, "X.......", "......x."},
    };
    Band band(72, std::size(Sections), 0.5);
    band.Accompany(Sections);

    band.pads.Melody(Bell, 2, "F#6:3 D6:5 | -:2 C#6:2 | B5:4 | E6:3 A5:5", 0.075, 0.3);
    band.lead.Melody(Keys, 8,
                     "-:1 B4:1 D5:1 E5:1 | F#5:4 | -:1 A5:1 F#5:1 E5:1 | D5:4 | "
                     "-:1 B4:1 D5:1 E5:1 | G5:2 F#5:2 | E5:3 C#5:1 | A4:4",
                     0.16, -0.15);
    band.lead.Melody(Flute, 16,
                     "B4:2 D5:2 | A5:3 G5:1 | F#5:6 | E5:1 D5:1 | E5:2 G5:2 | B5:3 A5:0.5 G5:0.5 | "
                     "E5:4 | C#5:2 E5:2 | D5:6",
                     0.09, 0.15);
    // The quiet middle remembers the title theme.
    band.pads.Melody(Keys, 26, "F#5:3 E5:0.5 D5:0.5 | B4:2 D5:1 F#5:1 | A5:3 F#5:1 | D5:4 | E5:4 | B4:4", 0.13, -0.2);
    band.lead.Melody(Flute, 32,
                     "-:1 B4:1 D5:1 F#5:1 | B5:4 | C#6:2 B5:1 A5:1 | E5:4 | "
                     "-:1 D5:1 F#5:1 A5:1 | B5:2 A5:1 F#5:1 | A5:3 E5:1 | C#5:4",
                     0.10, 0.15);
    band.lead.Melody(Keys, 33, "-:1 F#5:1 D5:2 | -:4 | -:1 C#5:1 A4:2 | -:4 | D5:4 | -:4 | -:1 A4:1 F#4:2", 0.10,
                     -0.45);
    band.lead.Melody(Keys, 40, "-:1 G5:1 F#5:1 E5:1 | B4:4 | -:1 F#5:1 E5:1 D5:1 | B4:4 | D5:3 B4:1 | A4:4 | B4:8",
                     0.15, -0.15);

    int bar = 24;
    for (const char* voices : {"A4 F#5", "B4 D5", "A4 D5", "A4 E5", "B4 F#5", "A4 E5", "B4 D5", "A4 C#5"}) {
        band.pads.Chord(Choir, bar, 2, voices, 0.028);
        bar += 2;
    }
    band.LeadInto(16, 0.04);
    band.LeadInto(32, 0.06);
    return band.Mix();
}

}  // namespace

void WriteMusic(const std::string& folder) {
    const Track title = TitleMusic();
    title.Save(folder + "/TitleScreenMusic.ogg", Track::Channels::Stereo);
    TitleIntro(title).Save(folder + "/TitleScreenMusicIntroOnly.ogg", Track::Channels::Stereo);
    BattleMusic().Save(folder + "/Music.ogg", Track::Channels::Stereo);
}
