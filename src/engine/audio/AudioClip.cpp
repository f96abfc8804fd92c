/*
 * Keeps the file's compressed bytes, opens a decoder on them just to measure the length, and
 * queues the clip for the mixer to prepare at the end of a frame.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <sstream>

#include "engine/audio/AudioState.h"
#include "engine/audio/VorbisDecoder.h"
#include "engine/content/Content.h"
#include "engine/video/OggPages.h"

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& fullPath) {
    std::ostringstream bytes;
    bytes << std::ifstream(fullPath, std::ios::binary).rdbuf();
    auto clip = FromBytes(std::move(bytes).str());
    // The decoder would pass over a damaged page, and end early where the file does.
    if (Content::LoadingDepth() == Content::Depth::Whole) {
        OggPages::CheckAll(*clip->encoded);
    } else {
        OggPages::CheckEnd(*clip->encoded);
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string bytes) {
    auto clip = std::make_shared<AudioClip>();
    clip->encoded = std::make_shared<const std::string>(std::move(bytes));
    const VorbisDecoder decoder(clip->encoded);
    // 441000 frames at 44100 per second make 10 seconds, which is above the limit of 8 and so
    // streamed.
    clip->length = static_cast<float>(static_cast<double>(decoder.FrameCount()) / decoder.SampleRate());
    AudioState::current->clipsToPrepare.emplace_back(clip.get());
    return clip;
}
