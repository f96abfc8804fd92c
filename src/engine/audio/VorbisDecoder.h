#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

// Reads interleaved 16-bit samples from an Ogg Vorbis file in memory.
class VorbisDecoder {
public:
    // Throws std::runtime_error unless the bytes are a mono or stereo sound of some length.
    explicit VorbisDecoder(std::shared_ptr<const std::string> bytes);
    VorbisDecoder(const VorbisDecoder&) = delete;
    ~VorbisDecoder();

    int ChannelCount() const { return channelCount; }
    int SampleRate() const { return sampleRate; }
    int64_t FrameCount() const { return frameCount; }

    void Seek(double seconds);
    // Returns how many samples it wrote, which is fewer than asked for only at the end.
    size_t Read(std::span<int16_t> samples);

private:
    static size_t ReadBytes(void* target, size_t size, size_t count, void* decoder);
    static int SeekBytes(void* decoder, ogg_int64_t offset, int origin);
    static long TellBytes(void* decoder);

    std::shared_ptr<const std::string> encoded;
    size_t cursor = 0;
    OggVorbis_File file{};
    int channelCount = 0;
    int sampleRate = 0;
    int64_t frameCount = 0;
};
