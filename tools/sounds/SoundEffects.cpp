#include "SoundEffects.h"

#include "synth/Score.h"

using namespace Synth;

// Every pitched effect is in the music's key. What helps the player rises and what hurts falls.
namespace {

// Notes struck one after another, from left to right.
Track Run(Instrument instrument, std::string_view notes, double interval, double ring) {
    const std::vector<double> pitches = Pitches(notes);
    const auto count = static_cast<double>(pitches.size());
    Track track(interval * (count - 1) + ring);
    double index = 0;
    for (double pitch : pitches) {
        track.Add(index * interval, instrument(pitch, ring), 1, 0.7 * (index + 0.5) / count - 0.35);
        ++index;
    }
    return track;
}

// A button's sound must be over quickly: it does not play again while it still rings.
Track ButtonPressed() {
    return Track(0.14).Add(0, Mallet(Pitch("A5"), 0.14)).Add(0, Chirp(Pitch("D5"), Pitch("A5"), 0.05), 0.4);
}

// High enough that a phone's small speaker still plays it.
Track ButtonRefused() { return Track(0.26).Add(0, Run(Pluck, "F#4 D4", 0.085, 0.17)).Add(0, Thump(220, 0.1), 0.3); }

Track ToggleOn() { return Run(Mallet, "D5 A5", 0.055, 0.16); }

Track ToggleOff() { return Run(Mallet, "A5 D5", 0.055, 0.16); }

Track LockRattle() {
    Track track(0.36);
    double gain = 1;
    for (double time : {0.0, 0.07, 0.13, 0.2}) {
        track.Add(time, Bell(1180 + 900 * time, 0.07), 0.4 * gain, time - 0.1).Add(time, Mallet(622, 0.11), gain);
        gain *= 0.72;
    }
    return track;
}

Track PlanetSelected() {
    return Track(0.6)
        .Add(0, Chirp(Pitch("D4"), Pitch("D5"), 0.12), 0.6)
        .Add(0.04, Bell(Pitch("F#5"), 0.5))
        .Reverb(0.6, 0.25);
}

Track PlanetDeselected() { return Track(0.4).Add(0, Chirp(Pitch("D5"), Pitch("F#4"), 0.17)).Reverb(0.4, 0.2); }

Track FleetSent() {
    return Track(0.8)
        .Add(0, Whoosh(500, 2600, 0.5, 0.25, 1), 0.6, -0.4)
        .Add(0.05, Whoosh(700, 3200, 0.5, 0.3, 2), 0.5, 0.4)
        .Add(0, Run(Pluck, "A4 D5 A5", 0.045, 0.45), 0.7)
        .Reverb(0.8, 0.25);
}

// What must be noticed is said within half a second, as a battle may hold thirty of them in two minutes: a long ring
// would make the whole battle loud.
Track PlanetCaptured() {
    return Track(0.8)
        .Add(0, Run(Bell, "D5 F#5 A5 D6", 0.05, 0.45))
        .Add(0, Pluck(Pitch("D4"), 0.45), 0.7)
        .Reverb(0.6, 0.2);
}

Track PlanetCapturedByOpponent() { return Track(0.7).Add(0, Run(Pluck, "B4 F#5 E5", 0.07, 0.45)).Reverb(0.6, 0.2); }

Track PlanetLost() {
    return Track(0.9)
        .Add(0, Run(Bell, "F#5 D5 B4 F#4", 0.08, 0.45), 0.8)
        .Add(0.05, Chirp(Pitch("B3"), Pitch("B2"), 0.5), 0.5)
        .Add(0, Thump(62, 0.3), 0.7)
        .Reverb(0.6, 0.2);
}

Track Explosion(double brightness, double thumpPitch, double duration, uint32_t seed, double thump = 0.7) {
    return Track(duration * 1.2)
        .Add(0, Blast(brightness, duration, seed))
        .Add(0, Thump(thumpPitch, duration * 0.6), thump);
}

// Heard by the dozen, so it is only a puff with a spark in it. Its thump is faint: the thumps of a crowd, alike in
// pitch, would add up to peaks that its noise does not reach.
Track ShipExplosion(std::string_view spark, uint32_t seed) {
    return Explosion(2400 + 300 * seed, 105 + 9 * seed, 0.36, seed, 0.25)
        .Add(0, Chirp(Pitch(spark), Pitch(spark) / 3, 0.1), 0.2);
}

Track SatelliteExplosion() {
    return Explosion(3600, 78, 1.1, 11).Add(0.05, Run(Bell, "B6 F#6 A6 D6 E6", 0.07, 0.3), 0.09).Reverb(1, 0.25);
}

Track PlanetExplosion() {
    return Explosion(2600, 44, 3, 12)
        .Add(0.16, Blast(1300, 2.6, 13), 0.6)
        .Add(0.05, Chirp(Pitch("B3"), Pitch("B1"), 1.8), 0.25)
        .Add(0.2, Whoosh(1800, 200, 2.8, 0.15, 14), 0.3)
        .Reverb(2.5, 0.3);
}

Track ReinforcementAppears() {
    return Track(1.0)
        .Add(0, Whoosh(300, 3600, 0.4, 0.3, 15), 0.7)
        .Add(0, Run(Pluck, "D4 A4 D5 E5 A5 D6 E6", 0.035, 0.45), 0.6)
        .Add(0, Thump(73, 0.3), 0.7)
        .Reverb(0.7, 0.2);
}

Track PortalOpen() {
    return Track(1.5)
        .Add(0, Whoosh(180, 2200, 0.9, 0.6, 16), 0.7)
        .Add(0, Chirp(Pitch("B3"), Pitch("B4"), 0.9), 0.5)
        .Add(0.45, Run(Bell, "B4 F#5", 0.06, 0.9), 0.4)
        .Reverb(1.2, 0.3);
}

Track PortalClose() {
    return Track(1.2)
        .Add(0, Whoosh(2200, 180, 0.7, 0.35, 17), 0.7)
        .Add(0, Chirp(Pitch("B4"), Pitch("B3"), 0.7), 0.5)
        .Add(0.55, Thump(140, 0.4), 0.7)
        .Reverb(0.9, 0.25);
}

// A hum that breathes with the portal's pulse of 1.6 seconds.
Track PortalIdle() {
    constexpr double Pulse = 1.6;
    Track track(2 * Pulse, Track::Kind::Loop);
    for (uint32_t pulse : {0, 1}) {
        track.Add(pulse * Pulse, Whoosh(500, 900, 1.5 * Pulse, 0.4, 18 + pulse), 0.25);
        for (double pitch : Pitches("B3 F#4 B4")) track.Add(pulse * Pulse, Pad(pitch, Pulse), 0.4);
    }
    return track.Reverb(2, 0.4);
}

Track PortalIn() {
    return Track(1.1)
        .Add(0, Whoosh(400, 4200, 0.42, 0.75, 21), 0.8)
        .Add(0, Chirp(Pitch("F#3"), Pitch("F#5"), 0.45), 0.4)
        .Add(0.33, Bell(Pitch("B5"), 0.6), 0.35)
        .Reverb(0.9, 0.3);
}

Track PortalOut() {
    return Track(1.4)
        .Add(0, Thump(66, 0.7), 0.8)
        .Add(0, Whoosh(3800, 260, 1.1, 0.1, 22), 0.8)
        .Add(0, Chirp(Pitch("F#5"), Pitch("F#3"), 0.6), 0.35)
        .Reverb(1.1, 0.3);
}

Track Victory() {
    Track track(5.5);
    Part part(track, 120, 0.02);
    part.Melody(Keys, 0, "D5:0.5 G5:0.5 B5:0.5 E5:0.5 A5:0.5 C#6:0.5 D6:4", 0.5);
    part.Melody(Bass, 0, "G2:1.5 A2:1.5 D2:3", 0.3);
    part.Chord(Pad, 0, 0.4, "G3 B3 D4", 0.1);
    part.Chord(Pad, 0.45, 0.4, "A3 C#4 E4", 0.11);
    part.Chord(Pad, 0.8, 1.1, "D3 A3 D4 F#4 A4", 0.12);
    return track.Add(0, Run(Pluck, "G3 D4 G4 B4", 0.03, 1.4), 0.35)
        .Add(1.52, Run(Bell, "D5 F#5 A5 E6 F#6 A6", 0.09, 2.2), 0.22)
        .Add(1.52, Thump(55, 1.2), 0.4)
        .Reverb(2.8, 0.4);
}

Track Defeat() {
    Track track(5.5);
    Part part(track, 84, 0.02);
    part.Melody(Keys, 0, "G5:0.75 E5:0.75 D5:0.75 C#5:0.75 B4:2", 0.8);
    part.Melody(Bass, 0, "E2:1.5 F#2:1.5 B1:2.5", 0.28);
    part.Chord(Pad, 0, 0.4, "E3 G3 B3", 0.1);
    part.Chord(Pad, 0.45, 0.35, "F#3 A3", 0.1);
    part.Chord(Pad, 0.8, 0.7, "B2 F#3 B3 D4", 0.11);
    // A chord struck at once, while the pads swell.
    return track.Add(0, Run(Pluck, "E3 B3 E4 G4", 0.03, 1.4), 0.35).Reverb(2.8, 0.4);
}

// In LUFS and in dB below full scale.
struct Mastering {
    double loudness;
    double peak;
};

// The files are equally loud, and held below a common peak; the sound assets set the balance between them.
constexpr Mastering Usual{-12, -8};
// What the player must notice in a battle is louder, and what may sound at the same time is held lower still, so that
// together they keep their headroom; the mixer turns the rest down while it sounds.
constexpr Mastering Notable{-4, -9};
constexpr Mastering Crowd{-7, -12.5};
// Heard from afar and mono, which loses 3 dB on each side, so it takes more of the headroom.
constexpr Mastering NotableFromAfar{-2, -4.6};
// A planet's end is rare and long, and may sound twice at once in a crowd of ships.
constexpr Mastering Cataclysm{-2, -7};
// The music pauses for the jingle that ends a battle, which has the headroom to itself.
constexpr Mastering Jingle{-7, -7.5};

}  // namespace

void WriteSoundEffects(const std::string& folder) {
    const auto write = [&](const std::string& name, Track track, Track::Channels channels, Mastering mastering) {
        track.CutRumble().TrimStart().Fade(0.001, track.Duration() / 4).Master(mastering.loudness, mastering.peak);
        track.Save(folder + "/" + name + ".ogg", channels);
    };
    const auto flat = [&](const std::string& name, const Track& track, Mastering mastering = Usual) {
        write(name, track, Track::Channels::Stereo, mastering);
    };
    const auto placed = [&](const std::string& name, const Track& track, Mastering mastering = Usual) {
        write(name, track, Track::Channels::Mono, mastering);
    };

    flat("SFX_WhenCanPressUIButton", ButtonPressed());
    flat("SFX_WhenCantPressUIButton", ButtonRefused());
    flat("SFX_ToggleOn", ToggleOn());
    flat("SFX_ToggleOff", ToggleOff());
    flat("SFX_TapLock", LockRattle());
    flat("SFX_Victory", Victory(), Jingle);
    flat("SFX_Defeat", Defeat(), Jingle);
    flat("SFX_Planet_Selected", PlanetSelected());
    flat("SFX_Planet_Deselected", PlanetDeselected());
    flat("SFX_Planet_Line", FleetSent());
    flat("SFX_Planet_Captured", PlanetCaptured(), Notable);
    flat("SFX_Planet_Captured_AI", PlanetCapturedByOpponent(), Notable);
    flat("SFX_Planet_Lost", PlanetLost(), Notable);

    placed("SFX_Planet_Explosion", PlanetExplosion(), Cataclysm);
    placed("SFX_Satellite_Explosion", SatelliteExplosion());
    placed("SFX_Reinforcement_Appears", ReinforcementAppears(), NotableFromAfar);
    placed("SFX_PortalOpen", PortalOpen());
    placed("SFX_PortalClose", PortalClose());
    placed("SFX_PortalIn", PortalIn());
    placed("SFX_PortalOut", PortalOut());
    uint32_t variant = 0;
    // Two variants, which the pitch of each play varies: the mixer plays a clip five times at once at most, so that
    // a crowd of explosions stays under what the player must hear.
    for (const char* spark : {"B5", "F#6"}) {
        ++variant;
        placed("SFX_Spaceship_Explosion_" + std::to_string(variant), ShipExplosion(spark, variant), Crowd);
    }
    PortalIdle()
        .CutRumble()
        .Master(Usual.loudness, Usual.peak)
        .Save(folder + "/SFX_PortalIdle.ogg", Track::Channels::Mono, 0.8f);
}
