/*
 * Plays long clips by decoding them piece by piece into a short queue of OpenAL buffers. A Stream
 * owns the decoder and a ring of buffers for one source, and each Refill adds at most one buffer
 * to its queue and restarts a source that ran dry. Start adds a Stream and Stop destroys it; in
 * between, the thread or a caller runs Refill, with the mutex held around each use of the list.
 */
#include "engine/audio/AudioStreamer.h"

#include <AL/al.h>

#include <algorithm>
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VorbisDecoder.h"

namespace {

// Together about a second and a half of stereo sound.
constexpr int BufferCount = 8;
constexpr size_t SamplesPerBuffer = 16384;
constexpr std::chrono::milliseconds RefillInterval{25};
// A jump in the wave, where a clip is joined or loops, is spread over this many samples.
constexpr int RampSamples = 512;

}  // namespace

void FillBuffer(unsigned buffer, std::span<const int16_t> samples, const VorbisDecoder& decoder) {
    alBufferData(buffer, decoder.ChannelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), decoder.SampleRate());
}

class AudioStreamer::Stream {
public:
    Stream(ALuint source, const AudioClip& clip, double time, bool loop)
        : source(source), decoder(clip.Encoded()), loop(loop) {
        alGenBuffers(BufferCount, buffers.data());
        if (time > 0) decoder.Seek(time);
        Refill();
    }

    ~Stream() {
        // OpenAL refuses to delete a buffer that a source still holds, so the source is stopped
        // and emptied first.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        alDeleteBuffers(BufferCount, buffers.data());
    }

    // Decodes one buffer at most, so that nobody waits long for the lock.
    void Refill() {
        if (Query(AL_SOURCE_STATE) == AL_STOPPED) {
            // It ran dry, or reached the end. What is still queued has been heard and must not play again.
            alSourceRewind(source);
            alSourcei(source, AL_BUFFER, 0);
        }
        if (Query(AL_BUFFERS_QUEUED) == BufferCount) {
            if (Query(AL_BUFFERS_PROCESSED) == 0) return;
            ALuint played = 0;
            alSourceUnqueueBuffers(source, 1, &played);
        }

        const size_t count = Decode();
        if (count == 0) return;

        // The ring keeps step with the queue: when all eight were queued, the next index is the
        // oldest buffer, just unqueued. With filledCount at 10, that is buffers[2].
        const ALuint buffer = buffers[filledCount++ % BufferCount];
        FillBuffer(buffer, std::span(samples).first(count), decoder);
        alSourceQueueBuffers(source, 1, &buffer);
        // A source is in AL_INITIAL when new and after the rewind above, so this line both starts
        // a stream and restarts one that ran dry.
        if (Query(AL_SOURCE_STATE) == AL_INITIAL) alSourcePlay(source);
    }

    const ALuint source;

private:
    size_t Decode() {
        size_t count = decoder.Read(samples);
        if (loop && count < samples.size()) {
            decoder.Seek(0);
            const int seam = static_cast<int>(count);
            count += decoder.Read(std::span(samples).subspan(seam));
            SmoothSeam(seam);
        }
        if (filledCount == 0) {
            for (int i = 0; i < RampSamples; ++i) samples[i] = static_cast<int16_t>(samples[i] * i / RampSamples);
        }
        return count;
    }

    // Compression leaves a small step between a loop's end and its start, which would tick in quiet music.
    void SmoothSeam(int seam) {
        const int stride = decoder.ChannelCount();
        if (seam < 2 * stride) return;

        const int length = std::min(RampSamples, static_cast<int>(samples.size()) - seam);
        for (int first = seam; first < seam + stride; ++first) {
            // How far the first sample after the seam lies from the straight line through the last
            // two before it. After 100 and 110, a first sample of 20 gives 120 - 20 = 100: it is
            // raised to 120, and a sample halfway along the ramp by 50.
            const int step = 2 * samples[first - stride] - samples[first - 2 * stride] - samples[first];
            for (int i = 0; i < length; i += stride) {
                const int smoothed = samples[first + i] + step * (length - i) / length;
                samples[first + i] = static_cast<int16_t>(std::clamp(smoothed, INT16_MIN, INT16_MAX));
            }
        }
    }

    ALint Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    VorbisDecoder decoder;
    bool loop;
    std::array<ALuint, BufferCount> buffers{};  // used in turn
    size_t filledCount = 0;
    std::array<int16_t, SamplesPerBuffer> samples{};
};

AudioStreamer::AudioStreamer() = default;
// The thread is the last member and so is destroyed first: it is told to stop and joined while the
// streams and the mutex still exist.
AudioStreamer::~AudioStreamer() = default;

void AudioStreamer::StartThread() {
    thread = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            Refill();
            std::unique_lock lock(mutex);
            pause.wait_for(lock, stop, RefillInterval, [] { return false; });
        }
    });
}

void AudioStreamer::Refill() {
    const std::lock_guard lock(mutex);
    for (const auto& stream : streams) stream->Refill();
}

void AudioStreamer::Start(unsigned source, const AudioClip& clip, double time, bool loop) {
    // Decodes the first buffer and starts the source before taking the lock, so the other streams
    // are not held up.
    auto stream = std::make_unique<Stream>(source, clip, time, loop);
    const std::lock_guard lock(mutex);
    streams.push_back(std::move(stream));
}

void AudioStreamer::Stop(unsigned source) {
    const std::lock_guard lock(mutex);
    // The Stream dies under the lock, so no Refill can be feeding this source once Stop returns.
    std::erase_if(streams, [&](const auto& stream) { return stream->source == source; });
}
