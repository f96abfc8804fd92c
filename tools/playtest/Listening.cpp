/*
 * Collects the game's mixed sound frame by frame and notes when each sound starts, both on one
 * clock: the number of samples gathered so far. Follow subscribes to the start event, Hear appends
 * what the loopback output renders, and Write puts both records into files.
 */
#include "playtest/Listening.h"

#include <fmt/format.h>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "foundation/sound/SoundPlayer.h"

void Listening::Follow() {
    // A sound that starts during a frame is stamped with that frame's beginning, as Hear adds the
    // frame's samples only afterwards.
    SoundPlayer::OnSoundStarted.Add(this, [this](const std::string& name) { starts.push_back({Seconds(), name}); });
}

void Listening::Hear(float seconds) {
    const std::vector<float> frame = output.Render(static_cast<int>(std::lround(seconds * SampleRate)));
    samples.insert(samples.end(), frame.begin(), frame.end());
}

namespace {

template <typename Value>
void Put(std::ofstream& file, Value value) {
    file.write(reinterpret_cast<const char*>(&value), sizeof(value));  // NOLINT: the file is little-endian, as we are
}

}  // namespace

void Listening::Write(const std::string& wavePath) const {
    constexpr uint16_t FloatFormat = 3;
    constexpr uint16_t Channels = 2;
    const auto bytes = static_cast<uint32_t>(samples.size() * sizeof(float));
    std::ofstream wave(wavePath, std::ios::binary);
    wave.write("RIFF", 4);
    // The size leaves out the 8 bytes before it ends: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36.
    Put<uint32_t>(wave, 36 + bytes);
    wave.write("WAVEfmt ", 8);
    Put<uint32_t>(wave, 16);
    Put<uint16_t>(wave, FloatFormat);
    Put<uint16_t>(wave, Channels);
    Put<uint32_t>(wave, SampleRate);
    Put<uint32_t>(wave, SampleRate * Channels * sizeof(float));
    Put<uint16_t>(wave, Channels * sizeof(float));
    Put<uint16_t>(wave, 8 * sizeof(float));
    wave.write("data", 4);
    Put<uint32_t>(wave, bytes);
    wave.write(reinterpret_cast<const char*>(samples.data()), bytes);  // NOLINT: as above

    std::ofstream list(std::filesystem::path(wavePath).replace_extension(".txt"));
    for (const Start& start : starts) list << fmt::format("{:.3f} {}\n", start.seconds, start.name);
    if (!wave || !list) throw std::runtime_error("cannot write " + wavePath);
}
