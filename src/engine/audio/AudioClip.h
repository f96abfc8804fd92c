#pragma once

#include <memory>
#include <string>

#include "engine/content/Asset.h"

// A mono or stereo Ogg Vorbis file, kept compressed in memory. An output decodes a short clip once, when it is loaded,
// and a long one while it plays.
class AudioClip final : public Asset {
public:
    static std::shared_ptr<AudioClip> FromFile(const std::string& fullPath);
    // The bytes may also be a film, whose sound it then is.
    static std::shared_ptr<AudioClip> FromBytes(std::string bytes);

    float Length() const { return length; }  // seconds
    bool IsStreamed() const { return length > LongestDecodedLength; }
    const std::shared_ptr<const std::string>& Encoded() const { return encoded; }

private:
    static constexpr float LongestDecodedLength = 8;

    std::shared_ptr<const std::string> encoded;
    float length = 0;
};
