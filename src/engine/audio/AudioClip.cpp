#include "engine/audio/AudioClip.h"

#include <fstream>
#include <sstream>

#include "engine/audio/AudioState.h"
#include "engine/audio/VorbisDecoder.h"

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& fullPath) {
    std::ostringstream bytes;
    bytes << std::ifstream(fullPath, std::ios::binary).rdbuf();
    return FromBytes(std::move(bytes).str());
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string bytes) {
    auto clip = std::make_shared<AudioClip>();
    clip->encoded = std::make_shared<const std::string>(std::move(bytes));
    const VorbisDecoder decoder(clip->encoded);
    clip->length = static_cast<float>(static_cast<double>(decoder.FrameCount()) / decoder.SampleRate());
    AudioState::current->clipsToPrepare.emplace_back(clip.get());
    return clip;
}
