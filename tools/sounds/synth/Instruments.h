#pragma once

#include "synth/Dsp.h"

namespace Synth {

// Plays one note that is held for `duration`; the signal is longer by the note's release. All peak near 1.
using Instrument = Signal (*)(double frequency, double duration);

// Warm, slowly opening strings.
Signal Pad(double frequency, double duration);
// A breathy "aah".
Signal Choir(double frequency, double duration);
// A round, singing lead with late vibrato.
Signal Flute(double frequency, double duration);
// Deep, with enough overtones to be heard on a small speaker.
Signal Bass(double frequency, double duration);

// The struck instruments ring for as long as they are held.
// A soft harp-like string.
Signal Pluck(double frequency, double duration);
// A mellow electric piano.
Signal Keys(double frequency, double duration);
// Struck glass.
Signal Bell(double frequency, double duration);
// A wooden bar, short and dry.
Signal Mallet(double frequency, double duration);

// A soft drum whose pitch drops to `frequency`.
Signal Thump(double frequency, double duration);
// A brush of air.
Signal Shaker(uint32_t seed);
// A pure tone that slides between two pitches as it dies away.
Signal Chirp(double from, double to, double duration);
// Wind whose pitch slides; it is loudest at the fraction `crest` of its duration.
Signal Whoosh(double from, double to, double duration, double crest, uint32_t seed);
// A blast of noise that darkens from `brightness` as it dies away.
Signal Blast(double brightness, double duration, uint32_t seed);

}  // namespace Synth
