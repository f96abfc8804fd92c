/*
 * Turns a path in content into a VideoClip after checking the file behind it. How much is read
 * depends on the loading depth: either the start and the end of the file, or every page along with
 * both decoders. Failures in the checks arrive as exceptions, and FromNode turns them into a
 * rejection of the node.
 */
#include "engine/video/VideoClip.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/audio/VorbisDecoder.h"
#include "engine/content/Content.h"
#include "engine/video/OggPages.h"
#include "engine/video/TheoraDecoder.h"

namespace {

constexpr std::streamoff HeaderBytes = 256 * 1024;  // more than the headers of a film and its sound take

// Up to `count` bytes from `offset` on; from the end when it is negative.
std::string ReadPart(const std::string& fullPath, std::streamoff offset, std::streamoff count) {
    // Opened at its end, so that the first position told is the size.
    std::ifstream file(fullPath, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (!file || size < 0) throw std::runtime_error("it cannot be read");
    // A file of 100 bytes asked for its last 256 KiB gives 100 - 262144, raised to 0, and so is
    // read whole.
    const std::streamoff start = offset < 0 ? std::max<std::streamoff>(size + offset, 0) : std::min(offset, size);
    std::string bytes(static_cast<std::size_t>(std::min(count, size - start)), '\0');
    file.seekg(start);
    file.read(bytes.data(), std::ssize(bytes));
    if (!file) throw std::runtime_error("it cannot be read");
    return bytes;
}

void CheckFilm(const std::string& path) {
    // Needs a path that resolves; FromNode looks at that first.
    const std::string fullPath = *Content::FullPath(path);
    const std::string start = ReadPart(fullPath, 0, HeaderBytes);
    TheoraDecoder::CheckHeaders(start);
    if (Content::LoadingDepth() == Content::Depth::Headers) {
        OggPages::CheckStart(
            start);  // the film's decoder passes over a damaged page, such as one of its sound's headers
        // This tail is longer than the longest Ogg page, 65307 bytes, which CheckEnd needs to find
        // a last whole page.
        return OggPages::CheckEnd(ReadPart(fullPath, -HeaderBytes, HeaderBytes));
    }

    const std::string file = Content::ReadText(path).value();
    OggPages::CheckAll(file);
    // Both decoders are built for what their constructors check and then dropped.
    if (TheoraDecoder(file).HasSound()) VorbisDecoder(std::make_shared<const std::string>(file));
}

}  // namespace

VideoClip VideoClip::FromNode(const Node& node) {
    VideoClip clip{node.Text()};
    std::error_code error;
    const std::optional<std::string> fullPath = Content::FullPath(clip.path);
    if (!fullPath || !std::filesystem::is_regular_file(*fullPath, error)) {
        node.Reject(fmt::format("'{}' is not in the content folder", clip.path));
    }
    try {
        CheckFilm(clip.path);
    } catch (const std::exception& failure) {
        node.Reject(fmt::format("'{}' cannot be loaded: {}", clip.path, failure.what()));
    }
    return clip;
}
