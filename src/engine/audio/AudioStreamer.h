#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

class AudioClip;
class VorbisDecoder;

// Keeps the queues of the OpenAL sources that play long clips filled. It works on a thread of its own, so music goes on
// however long a frame or a scene load takes.
class AudioStreamer {
public:
    AudioStreamer();
    ~AudioStreamer();

    // Without the thread, Refill must be called by hand.
    void StartThread();
    void Refill();

    void Start(unsigned source, const AudioClip& clip, double time, bool loop);
    void Stop(unsigned source);

private:
    class Stream;

    std::mutex mutex;  // guards the streams
    std::vector<std::unique_ptr<Stream>> streams;
    std::condition_variable_any pause;
    std::jthread thread;
};

// Hands samples in the decoder's format to an OpenAL buffer.
void FillBuffer(unsigned buffer, std::span<const int16_t> samples, const VorbisDecoder& decoder);
