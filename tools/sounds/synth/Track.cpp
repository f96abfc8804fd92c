/*
 * Holds a stereo piece as two channels of equal length, which signals are mixed into and effects
 * then change in place. Effects work on what has been added so far, so sounds added later stay
 * dry, and the order of a chain of calls matters. In a loop, positions wrap around the seam, both
 * for mixing and for what the effects hear; in a one-shot, whatever runs past the end is dropped.
 * Master measures with Loudness and holds the peaks with Limit, while Apply and Level listen
 * through an Excerpt.
 */
#include "synth/Track.h"

#include <ebur128.h>

#include <array>
#include <deque>
#include <memory>
#include <stdexcept>

#include "synth/VorbisWriter.h"

namespace Synth {
namespace {

// Eight delay lines that feed each other, behind a chain of diffusers for each side.
class Hall {
public:
    explicit Hall(double decayTime) {
        for (size_t i = 0; i < LineCount; ++i) {
            lines.emplace_back(LineTimes[i]);
            // A longer line loses more on each pass, so that all fall by 60 dB in the same
            // `decayTime`. With 2 seconds, the shortest line keeps 0.86 per pass and the longest
            // 0.62.
            gains[i] = Decay(LineTimes[i], decayTime);
        }
        for (double time : {0.0047, 0.0083, 0.0127, 0.0191}) {
            diffusers[0].emplace_back(time);
            // Slightly longer times on the right make the two sides differ, even for a sound in
            // the centre.
            diffusers[1].emplace_back(time * 1.13);
        }
    }

    // Takes a dry frame and returns the reverberation alone.
    std::array<double, 2> Process(std::array<double, 2> input) {
        for (size_t side = 0; side < 2; ++side) {
            // Keeps the bass out of the hall, where it would build up into a boom.
            input[side] = lowCuts[side].HighPass(input[side], LowCut);
            for (DelayLine& diffuser : diffusers[side]) input[side] = diffuser.AllPass(input[side], 0.62);
        }

        std::array<double, 2> output{};
        double sum = 0;
        for (size_t i = 0; i < LineCount; ++i) {
            // A one-pole low-pass inside the feedback path: high tones lose a little more on each
            // pass, so the tail darkens as it fades.
            damped[i] += Brightness * (lines[i].Output() * gains[i] - damped[i]);
            // Even lines are heard on the left and odd ones on the right, with the sign changing
            // every two lines.
            output[i % 2] += (i & 2 ? -0.35 : 0.35) * lines[i].Output();
            sum += damped[i];
        }
        // This reflection mixes every line into every other and neither adds nor loses energy.
        for (size_t i = 0; i < LineCount; ++i) {
            // Pushing has to wait for this second loop, because it needs the finished `sum`.
            lines[i].Push(damped[(i + 3) % LineCount] - sum * 2 / LineCount + input[i % 2]);
        }
        return output;
    }

private:
    static constexpr size_t LineCount = 8;
    static constexpr std::array<double, LineCount> LineTimes{0.0431, 0.0533, 0.0617, 0.0739,
                                                             0.0871, 0.1013, 0.1187, 0.1373};
    static constexpr double LowCut = 160;
    static constexpr double Brightness = 0.68;

    std::vector<DelayLine> lines;
    std::array<std::vector<DelayLine>, 2> diffusers;
    std::array<Filter, 2> lowCuts{Filter(), Filter()};
    std::array<double, LineCount> gains{};
    std::array<double, LineCount> damped{};
};

size_t WrappedIndex(double time, size_t length) {
    const auto count = static_cast<long long>(length);
    // The remainder of a negative number is negative, so the length is added before a second
    // remainder. In a loop of 10 seconds, -1 becomes sample 396900, which is 9 seconds. The length
    // must not be 0.
    return static_cast<size_t>((std::llround(time * SampleRate) % count + count) % count);
}

}  // namespace

Track::Track(double duration, Kind kind) : left(Samples(duration)), right(Samples(duration)), kind(kind) {}

// Runs `effect(left, right)` over every frame. A loop's effect first hears what leads up to the start.
template <typename Effect>
Track& Track::Apply(Effect effect) {
    constexpr double LeadUp = 20;
    if (kind == Kind::Loop) {
        // A copy of the 20 seconds before the start, going round more than once if the loop is
        // shorter. Only the effect's memory of it is kept, so echoes and tails from the end
        // already sound at the start. It has to be taken before the channels are changed.
        Track before = Excerpt(-LeadUp, LeadUp);
        for (size_t i = 0; i < before.left.size(); ++i) effect(before.left[i], before.right[i]);
    }
    for (size_t i = 0; i < left.size(); ++i) effect(left[i], right[i]);
    return *this;
}

void Track::Mix(Signal& channel, double time, const Signal& signal, double gain) const {
    // In a one-shot, a time before the start is moved to 0, so a note played slightly early keeps
    // its attack.
    size_t position = kind == Kind::Loop ? WrappedIndex(time, channel.size()) : Samples(std::max(time, 0.0));
    for (float sample : signal) {
        if (position >= channel.size()) {
            if (kind == Kind::OneShot) return;
            // A signal longer than the loop goes round again and lands on top of itself.
            position = 0;
        }
        channel[position++] += static_cast<float>(sample * gain);
    }
}

Track& Track::Add(double time, const Signal& signal, double gain, double pan) {
    // The pan -1 to 1 becomes an angle of 0 to 90 degrees. The centre gives 0.707 on both sides,
    // and the squares of the two gains add up to 1, so a sound keeps its power wherever it is
    // placed.
    const double angle = (pan + 1) * Tau / 8;
    Mix(left, time, signal, gain * std::cos(angle));
    Mix(right, time, signal, gain * std::sin(angle));
    return *this;
}

Track& Track::Add(double time, const Track& other, double gain) {
    Mix(left, time, other.left, gain);
    Mix(right, time, other.right, gain);
    return *this;
}

Track& Track::Echo(double delay, double feedback, double wet) {
    DelayLine first(delay), second(delay);
    Filter tone;
    return Apply([&](float& l, float& r) {
        // Both outputs are read before either push, since a push overwrites the value that is due
        // and moves on.
        const double firstRepeat = first.Output(), secondRepeat = second.Output();
        first.Push(tone.LowPass((l + r) / 2 + secondRepeat * feedback, 3200));
        // The lines feed each other, so the repeats alternate. With a feedback of 0.5, the left
        // hears 1 after one delay, the right 0.5 after two, and the left 0.25 after three, before
        // `wet` and the low-pass. The feedback has to stay below 1 for the repeats to die away.
        second.Push(firstRepeat * feedback);
        l += static_cast<float>(firstRepeat * wet);
        r += static_cast<float>(secondRepeat * wet * 1.4);  // the later side would otherwise be the quieter one
    });
}

Track& Track::Reverb(double decayTime, double wet) {
    Hall hall(decayTime);
    return Apply([&](float& l, float& r) {
        const std::array<double, 2> tail = hall.Process({l, r});
        l += static_cast<float>(tail[0] * wet);
        r += static_cast<float>(tail[1] * wet);
    });
}

Track& Track::CutRumble() {
    constexpr double Cutoff = 28;
    // A filter remembers its past input, so the channels cannot share one.
    Filter leftFilter, rightFilter;
    return Apply([&](float& l, float& r) {
        l = static_cast<float>(leftFilter.HighPass(l, Cutoff));
        r = static_cast<float>(rightFilter.HighPass(r, Cutoff));
    });
}

Track& Track::Fade(double fadeIn, double fadeOut) {
    for (size_t i = 0; i < left.size(); ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        // Where the two fades overlap their gains multiply: halfway through both, the level is
        // 0.25.
        const auto gain = static_cast<float>(Rise(time, fadeIn) * Rise(Duration() - time, fadeOut));
        left[i] *= gain;
        right[i] *= gain;
    }
    return *this;
}

// Cuts the quiet lead-in, up to the first sample within 40 dB of the peak, by the same amount on
// both channels. A silent track has a peak of 0, which its first sample already meets, so nothing
// is cut.
Track& Track::TrimStart() {
    float peak = 0;
    for (size_t i = 0; i < left.size(); ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    size_t first = 0;
    while (first < left.size() && std::max(std::abs(left[first]), std::abs(right[first])) < peak / 100) ++first;
    // Leaves up to 44 samples, one millisecond, before the sound. The smaller value is taken so
    // that the subtraction cannot go below 0 when the sound starts sooner than that.
    const auto cut = static_cast<std::ptrdiff_t>(first - std::min(first, Samples(0.001)));
    left.erase(left.begin(), left.begin() + cut);
    right.erase(right.begin(), right.begin() + cut);
    return *this;
}

Track& Track::Normalize(double peakLevel) {
    float peak = 0;
    for (size_t i = 0; i < left.size(); ++i) peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
    if (peak == 0) return *this;

    // One gain for both channels keeps the stereo balance. A peak of 0.25 and a target of -1 dB
    // give 0.891 / 0.25, about 3.57.
    const auto gain = static_cast<float>(Decibels(peakLevel) / peak);
    for (Signal* channel : {&left, &right}) {
        for (float& sample : *channel) sample *= gain;
    }
    return *this;
}

// Limiting costs loudness, so the gain is found again until the limited track is as loud as asked.
Track& Track::Master(double loudness, double peakLevel) {
    constexpr int Rounds = 10;
    for (int round = 0; round < Rounds; ++round) {
        const double level = Loudness();
        // Silence measures as minus infinity, which would ask for an endless gain.
        if (!std::isfinite(level)) return *this;

        const auto gain = static_cast<float>(Decibels(loudness - level));
        for (Signal* channel : {&left, &right}) {
            for (float& sample : *channel) sample *= gain;
        }
        // Coming last in each round, this holds the peaks at the ceiling even if the loudness
        // still falls a little short.
        Limit(peakLevel);
    }
    return *this;
}

Track& Track::Level(double loudness, double ratio) {
    if (left.empty()) return *this;

    constexpr double Step = 0.1;
    constexpr double Window = 3;
    constexpr double MostChange = 6;  // dB
    const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
        ebur128_init(2, SampleRate, EBUR128_MODE_S), [](ebur128_state* state) { ebur128_destroy(&state); });
    if (!meter) throw std::runtime_error("the loudness meter cannot be made");

    // The windows are centred on the steps, from the start to the end.
    const Track heard = Excerpt(-Window / 2, Duration() + Window + Step);
    const size_t stepSamples = Samples(Step);
    const size_t lead = Samples(Window) / stepSamples;
    std::vector<float> frames(2 * stepSamples);
    std::vector<double> gains;
    for (size_t first = 0, index = 0; first + stepSamples <= heard.left.size(); first += stepSamples, ++index) {
        for (size_t i = 0; i < stepSamples; ++i) {
            frames[2 * i] = heard.left[first + i];
            frames[2 * i + 1] = heard.right[first + i];
        }
        ebur128_add_frames_float(meter.get(), frames.data(), stepSamples);
        // The meter needs 30 steps of 0.1 seconds to fill its window of 3 seconds. The thirtieth
        // gives `gains[0]`, centred on the start of the track.
        if (index + 1 < lead) continue;
        double shortTerm = 0;
        ebur128_loudness_shortterm(meter.get(), &shortTerm);
        // A ratio of 2 halves the distance to the target: a passage at -26 with a target of -18 is
        // raised by 4 dB. A ratio of 1 changes nothing, and silence is left alone.
        const double change = std::isfinite(shortTerm) ? (loudness - shortTerm) * (1 - 1 / ratio) : 0;
        gains.push_back(Decibels(std::clamp(change, -MostChange, MostChange)));
    }
    for (size_t i = 0; i < left.size(); ++i) {
        const double position = static_cast<double>(i) / static_cast<double>(stepSamples);
        const size_t before = std::min(static_cast<size_t>(position), gains.size() - 1);
        const size_t after = std::min(before + 1, gains.size() - 1);
        // Blending between steps avoids audible jumps: sample 6615 is at position 1.5, halfway
        // between `gains[1]` and `gains[2]`.
        const double blend = position - static_cast<double>(before);
        const auto gain = static_cast<float>(gains[before] + (gains[after] - gains[before]) * blend);
        left[i] *= gain;
        right[i] *= gain;
    }
    return *this;
}

// The gain that each sample needs is taken as the least of those around it and then averaged over as many, so that it
// begins to fall ahead of a peak and never lets one through. It recovers slowly, so that it does not pump. In a loop
// the gain runs on across the seam.
Track& Track::Limit(double peakLevel) {
    const size_t count = left.size();
    if (count == 0) return *this;

    constexpr double Reach = 0.003;
    constexpr double Recovery = 0.12;
    const auto ceiling = static_cast<float>(Decibels(peakLevel));
    const auto reach = static_cast<long long>(Samples(Reach));
    // Lets the windows reach past either end: a loop carries on at the other end, and a one-shot
    // repeats its outermost value.
    const auto at = [&](const std::vector<float>& values, long long i) {
        if (kind == Kind::Loop) return values[static_cast<size_t>((i % static_cast<long long>(count) + count) % count)];
        return values[static_cast<size_t>(std::clamp(i, 0LL, static_cast<long long>(count) - 1))];
    };

    std::vector<float> needed(count);
    for (size_t i = 0; i < count; ++i) {
        // The louder side sets the gain for both, so the stereo image does not shift. With a
        // ceiling of 0.9, a peak of 1.2 needs 0.75.
        const float peak = std::max(std::abs(left[i]), std::abs(right[i]));
        needed[i] = peak > ceiling ? ceiling / peak : 1;
    }
    // The least over a sliding window, from a queue of the positions whose values rise from front to back.
    std::vector<float> least(count);
    // The front holds the least value of the window. A position is dropped from the back once a
    // newer one is as low, since it can no longer become the least.
    std::deque<long long> rising;
    for (long long i = -reach; i < static_cast<long long>(count) + reach; ++i) {
        while (!rising.empty() && at(needed, rising.back()) >= at(needed, i)) rising.pop_back();
        rising.push_back(i);
        // The window reaches `reach` samples to each side, so a centre is settled only when `i` is
        // that far beyond it.
        const long long centre = i - reach;
        if (rising.front() < centre - reach) rising.pop_front();
        if (centre >= 0) least[static_cast<size_t>(centre)] = at(needed, rising.front());
    }
    const double recovery = 1 - std::exp(-1 / (Recovery * SampleRate));
    float held = 1;
    // The first pass starts as if nothing came before. In a loop, the second starts from the gain
    // held at the end, so a recovery under way there continues past the seam.
    for (int pass = 0; pass < (kind == Kind::Loop ? 2 : 1); ++pass) {
        for (float& gain : least) {
            // Falls at once but climbs back gradually: from 0.5 it is at about 0.82 after 0.12
            // seconds.
            held = std::min(gain, static_cast<float>(held + (1 - held) * recovery));
            gain = held;
        }
    }
    double sum = 0;
    // Every value averaged at a peak comes from a window that contains the peak, so none is above
    // the gain it needs and neither is their mean.
    for (long long j = -reach; j <= reach; ++j) sum += at(least, j);
    const auto width = static_cast<double>(2 * reach + 1);
    for (size_t i = 0; i < count; ++i) {
        const auto gain = static_cast<float>(sum / width);
        left[i] *= gain;
        right[i] *= gain;
        const auto index = static_cast<long long>(i);
        // Slides the sum on to the next sample by adding the value that enters and taking off the
        // one that leaves, instead of adding up 265 values again.
        sum += at(least, index + reach + 1) - at(least, index - reach);
    }
    return *this;
}

// Measures the gated loudness of the whole track, with the channels interleaved as the meter
// expects, and leaves the samples unchanged.
double Track::Loudness() const {
    const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
        ebur128_init(2, SampleRate, EBUR128_MODE_I), [](ebur128_state* state) { ebur128_destroy(&state); });
    if (!meter) throw std::runtime_error("the loudness meter cannot be made");
    std::vector<float> frames(2 * left.size());
    for (size_t i = 0; i < left.size(); ++i) {
        frames[2 * i] = left[i];
        frames[2 * i + 1] = right[i];
    }
    ebur128_add_frames_float(meter.get(), frames.data(), left.size());
    double loudness = 0;
    ebur128_loudness_global(meter.get(), &loudness);
    return loudness;
}

Track Track::Excerpt(double start, double duration) const {
    Track excerpt(duration);
    const size_t first = WrappedIndex(start, left.size());
    // A loop is read round and round for as long as asked. A one-shot stops at its end, and the
    // rest of the excerpt stays silent.
    for (size_t i = 0; i < excerpt.left.size() && (kind == Kind::Loop || first + i < left.size()); ++i) {
        excerpt.left[i] = left[(first + i) % left.size()];
        excerpt.right[i] = right[(first + i) % left.size()];
    }
    return excerpt;
}

void Track::Save(const std::string& path, Channels channels, float quality) const {
    if (channels == Channels::Stereo) return WriteVorbis(path, {left, right}, quality);

    Signal middle(left.size());
    // The average cannot exceed the louder channel, so a ceiling set earlier still holds for the
    // mixed samples.
    for (size_t i = 0; i < middle.size(); ++i) middle[i] = (left[i] + right[i]) / 2;
    WriteVorbis(path, {middle}, quality);
}

}  // namespace Synth
