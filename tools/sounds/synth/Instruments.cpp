/*
 * Builds notes and noises by handing Render a formula of time, along with the oscillators, filters
 * and noise it captures. Those keep their phase or memory between samples, so a formula has to run
 * once per sample and in order, as Render does. Some tones of fixed pitch take their sines
 * straight from the time instead. Random values are seeded from the frequency or by the caller, so
 * equal arguments give equal signals.
 */
#include "synth/Instruments.h"

#include <array>
#include <initializer_list>

namespace Synth {
namespace {

struct Partial {
    double ratio;  // of the note's frequency
    double level;
    double lifetime;  // as a fraction of the note's duration
};

Signal Strike(double frequency, double duration, double attack, std::initializer_list<Partial> partials) {
    constexpr double HighestPartial = 11000;
    return Render(duration, [&](double time) {
        double sum = 0;
        for (const Partial& partial : partials) {
            const double lifetime = duration * partial.lifetime;
            // A partial above the limit is left out: at 1200 Hz a ratio of 9.2 gives 11040 Hz and
            // is dropped. Past 1.5 lifetimes Decay has taken off about 90 dB, so the sine is no
            // longer worth computing.
            if (frequency * partial.ratio > HighestPartial || time > 1.5 * lifetime) continue;
            sum += partial.level * std::sin(Tau * frequency * partial.ratio * time) * Decay(time, lifetime);
        }
        return sum * Rise(time, attack);
    });
}

// Three sawtooth waves that drift against each other, like players in unison.
class Ensemble {
public:
    explicit Ensemble(double frequency) : frequency(frequency) {
        Noise random(static_cast<uint32_t>(frequency * 1000));
        for (Player& player : players) {
            // Next gives -1 to 1, so the start phases spread over 0 to 2 cycles, which Oscillator
            // wraps, and the drift rates over 0.11 to 0.35 Hz.
            player = {Oscillator(random.Next() + 1), 0.23 + 0.12 * random.Next(), Tau * random.Next()};
        }
    }

    // Moves the oscillators on by one sample whatever `time` says; a second call for the same
    // sample would raise the pitch.
    double Next(double time) {
        double sum = 0;
        // The players sit at -0.32%, 0 and +0.32%: for 440 Hz that is 438.6, 440 and 441.4 Hz,
        // before up to 0.12% of drift.
        double detune = -Spread;
        for (Player& player : players) {
            const double drift = 0.0012 * std::sin(Tau * player.driftRate * time + player.driftPhase);
            sum += player.wave.Saw(frequency * (1 + detune + drift));
            detune += Spread;
        }
        return sum / 2;
    }

private:
    struct Player {
        Oscillator wave = Oscillator();
        double driftRate = 0;
        double driftPhase = 0;
    };

    static constexpr double Spread = 0.0032;

    double frequency;
    std::array<Player, 3> players;
};

}  // namespace

Signal Pad(double frequency, double duration) {
    // Short notes shrink their attack and release to fit. For 3 seconds they are 1 and 1.5; the
    // fall starts at 2.625 and is over at 4.125, within the 4.5 seconds rendered.
    const double attack = std::min(1.6, duration / 3);
    const double release = std::min(2.2, duration / 2);
    Ensemble ensemble(frequency);
    Filter first, second;
    return Render(duration + release, [&](double time) {
        // Half a sine cycle over the whole signal: the cut-off climbs by 1100 Hz until the middle
        // and then comes back.
        const double opening = std::sin(std::numbers::pi * time / (duration + release));
        const double cutoff = 350 + frequency * 1.2 + 1100 * opening * opening;
        const double tone = second.LowPass(first.LowPass(ensemble.Next(time), cutoff), cutoff * 2);
        return tone * Swell(time, attack, duration - release / 4, release);
    });
}

Signal Choir(double frequency, double duration) {
    const double attack = std::min(2.2, duration / 2);
    const double release = std::min(2.0, duration / 2);
    Ensemble ensemble(frequency);
    Noise breath(static_cast<uint32_t>(frequency));
    Filter throat(3), mouth(5), head(6), tone;
    return Render(duration + release, [&](double time) {
        const double voice = ensemble.Next(time) + 0.12 * breath.Next();
        // The three bands stay where they are for every note, so the vowel does not move with the
        // pitch.
        const double vowel =
            throat.BandPass(voice, 640) + 0.5 * mouth.BandPass(voice, 1080) + 0.2 * head.BandPass(voice, 2650);
        return 2 * tone.LowPass(vowel, 3600) * Swell(time, attack, duration - release / 4, release);
    });
}

Signal Flute(double frequency, double duration) {
    constexpr double Release = 0.35;
    Oscillator first, second, third;
    Noise noise(static_cast<uint32_t>(frequency));
    Filter breath(6);
    return Render(duration + Release, [&](double time) {
        // The vibrato is absent for 0.25 seconds and reaches its full 0.4% at 1.05. Because the
        // pitch changes, the oscillators add up phase sample by sample; a sine of pitch times time
        // would swing wider as the note goes on.
        const double pitch = frequency * (1 + 0.004 * Rise(time - 0.25, 0.8) * std::sin(Tau * 4.9 * time));
        const double tone = 0.8 * first.Sine(pitch) + 0.2 * second.Sine(2 * pitch) + 0.07 * third.Sine(3 * pitch);
        const double air = 0.12 * breath.BandPass(noise.Next(), 2 * pitch);
        return (tone + air) * Swell(time, 0.09, duration - 0.1, Release) * (0.7 + 0.3 * Decay(time, 6));
    });
}

Signal Bass(double frequency, double duration) {
    constexpr double Release = 0.3;
    return Render(duration + Release, [&](double time) {
        const double angle = Tau * frequency * time;
        // Scales the overtones alone, from 1 down to 0.5, so the note starts brighter than it goes
        // on.
        const double bite = 0.5 + 0.5 * Decay(time, 2);
        const double tone = 0.75 * std::sin(angle) + bite * (0.36 * std::sin(2 * angle) + 0.14 * std::sin(3 * angle));
        return tone * Swell(time, 0.03, duration - 0.1, Release) * (0.6 + 0.4 * Decay(time, 5));
    });
}

Signal Pluck(double frequency, double duration) {
    return Strike(frequency, duration, 0.004,
                  {{1, 0.7, 1}, {2, 0.3, 0.55}, {3, 0.16, 0.35}, {4, 0.08, 0.22}, {5, 0.05, 0.15}, {7, 0.02, 0.08}});
}

Signal Keys(double frequency, double duration) {
    const double ring = duration + 2;
    return Render(ring, [&](double time) {
        const double angle = Tau * frequency * time;
        // The sine bends its own phase, and more hardness means more overtones. It falls from 1.35
        // to 0.25, so the note mellows as it rings.
        const double hardness = 0.25 + 1.1 * Decay(time, 1.6);
        const double tine = 0.05 * std::sin(4 * angle) * Decay(time, 0.5);
        // This decay has reached only about -50 dB when the ring ends, so the last half second is
        // faded out too.
        return (std::sin(angle + hardness * std::sin(angle)) + tine) * Rise(time, 0.005) * Decay(time, ring * 1.2) *
               Rise(ring - time, 0.5);
    });
}

Signal Bell(double frequency, double duration) {
    // The partial at 1.003 beats against the first, three times a second at 1000 Hz.
    return Strike(frequency, duration, 0.003,
                  {{1, 0.6, 1}, {1.003, 0.2, 0.9}, {2, 0.18, 0.6}, {3.01, 0.08, 0.35}, {5.4, 0.04, 0.12}});
}

Signal Mallet(double frequency, double duration) {
    return Strike(frequency, duration, 0.002, {{1, 0.85, 1}, {3.93, 0.18, 0.3}, {9.2, 0.03, 0.1}});
}

Signal Thump(double frequency, double duration) {
    Oscillator skin;
    return Render(duration, [&](double time) {
        // The pitch starts at 2.6 times `frequency`, so 50 Hz begins at 130, and has all but
        // settled after a third of the duration.
        return skin.Sine(frequency * (1 + 1.6 * Decay(time, duration / 3))) * Rise(time, 0.005) * Decay(time, duration);
    });
}

Signal Shaker(uint32_t seed) {
    constexpr double Duration = 0.16;
    Noise noise(seed);
    Filter band(1.6);
    return Render(Duration, [&](double time) {
        return 4 * band.BandPass(noise.Next(), 6200) * Rise(time, 0.014) * Decay(time, Duration);
    });
}

Signal Chirp(double from, double to, double duration) {
    Oscillator tone, overtone;
    return Render(duration, [&](double time) {
        // The pitch arrives after 60% of the duration and stays there while the level goes on
        // falling to the end.
        const double pitch = Glide(from, to, Rise(time, duration * 0.6));
        return (0.85 * tone.Sine(pitch) + 0.15 * overtone.Sine(2 * pitch)) *
               Swell(time, duration * 0.12, duration * 0.12, duration * 0.88);
    });
}

Signal Whoosh(double from, double to, double duration, double crest, uint32_t seed) {
    Noise noise(seed);
    Filter band(2.5), tone;
    return Render(duration, [&](double time) {
        const double centre = Glide(from, to, time / duration);
        // The rise and the fall meet at the crest, where the level is 1. `crest` has to be above
        // 0, as Rise divides by the attack.
        const double level = Swell(time, duration * crest, duration * crest, duration * (1 - crest));
        // A low band is narrower, and needs more gain to be as loud as a high one.
        return tone.LowPass(band.BandPass(noise.Next(), centre), 2 * centre) * level * level * 90 / std::sqrt(centre);
    });
}

Signal Blast(double brightness, double duration, uint32_t seed) {
    constexpr double Darkest = 140;
    Noise noise(seed);
    Filter first, second;
    return Render(duration, [&](double time) {
        // The square root makes the cut-off drop fastest at the start: from 2240 Hz it is at 560
        // after a quarter of the duration, already halfway to 140 in musical steps.
        const double cutoff = Glide(brightness, Darkest, std::sqrt(time / duration));
        const double tone = second.LowPass(first.LowPass(noise.Next(), cutoff), 2 * cutoff);
        return tone * 75 / std::sqrt(cutoff) * Rise(time, 0.006) * Decay(time, duration * 1.1);
    });
}

}  // namespace Synth
