/*
 * Decodes an Ogg Vorbis file held in memory, by giving vorbisfile callbacks that treat the shared
 * string as a file with a cursor. The constructor opens it and checks its format; after that, Seek
 * and Read move through the sound, each Read going on where the last one ended.
 */
#include "engine/audio/VorbisDecoder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

VorbisDecoder::VorbisDecoder(std::shared_ptr<const std::string> bytes) : encoded(std::move(bytes)) {
    if (ov_open_callbacks(this, &file, nullptr, 0, {ReadBytes, SeekBytes, nullptr, TellBytes}) != 0) {
        throw std::runtime_error("not an Ogg Vorbis file");
    }
    const vorbis_info* info = ov_info(&file, 0);
    channelCount = info->channels;
    sampleRate = static_cast<int>(info->rate);
    frameCount = ov_pcm_total(&file, -1);
    if (ov_streams(&file) != 1 || channelCount > 2 || frameCount <= 0) {
        // The destructor does not run when a constructor throws, so the open file is cleared by
        // hand.
        ov_clear(&file);
        throw std::runtime_error("must hold one mono or stereo sound");
    }
}

VorbisDecoder::~VorbisDecoder() { ov_clear(&file); }

void VorbisDecoder::Seek(double seconds) {
    // Positions are in frames, whatever the channel count: 1.5 s at 44100 Hz is frame 66150. A
    // time past the end lands on the end, where Read returns 0.
    ov_pcm_seek(&file, std::clamp<int64_t>(std::llround(seconds * sampleRate), 0, frameCount));
}

size_t VorbisDecoder::Read(std::span<int16_t> samples) {
    constexpr int IsBigEndian = std::endian::native == std::endian::big;
    constexpr int IsSigned = 1;
    size_t written = 0;
    // One ov_read may give far less than was asked for, so it is repeated until the span is full,
    // the sound ends or an error comes.
    while (written < samples.size()) {
        const std::span<int16_t> rest = samples.subspan(written);
        const long bytes = ov_read(&file, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                                   IsBigEndian, sizeof(int16_t), IsSigned, nullptr);
        if (bytes == OV_HOLE) continue;  // a damaged page is skipped
        if (bytes <= 0) break;
        written += bytes / sizeof(int16_t);
    }
    return written;
}

size_t VorbisDecoder::ReadBytes(void* target, size_t size, size_t count, void* decoder) {
    auto& self = *static_cast<VorbisDecoder*>(decoder);
    const size_t copied = self.encoded->copy(static_cast<char*>(target), size * count, self.cursor);
    self.cursor += copied;
    return copied / size;
}

int VorbisDecoder::SeekBytes(void* decoder, ogg_int64_t offset, int origin) {
    auto& self = *static_cast<VorbisDecoder*>(decoder);
    const auto size = static_cast<int64_t>(self.encoded->size());
    const int64_t target = offset + (origin == SEEK_SET ? 0 : origin == SEEK_END ? size : TellBytes(decoder));
    // The end itself is allowed, since vorbisfile seeks there to learn the length. Keeping the
    // cursor within the string also matters to ReadBytes, where copy throws for a start beyond the
    // end.
    if (target < 0 || target > size) return -1;

    self.cursor = target;
    return 0;
}

long VorbisDecoder::TellBytes(void* decoder) { return static_cast<long>(static_cast<VorbisDecoder*>(decoder)->cursor); }
