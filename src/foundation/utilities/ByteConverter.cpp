/*
 * Both conversions set up a z_stream for raw deflate, let Pump run it to its end and then release
 * it. Pump calls zlib round by round, giving it another chunk of room each time, and tells a
 * finished stream from a broken one by the last status.
 */
#include "foundation/utilities/ByteConverter.h"

#define ZLIB_CONST
#include <zlib.h>

#include <limits>

#include "engine/core/Log.h"

namespace {

constexpr int RawWindowBits = -MAX_WBITS;  // the sign tells zlib to leave the header out
constexpr int DefaultMemoryLevel = 8;
constexpr uInt ChunkSize = 16384;

// Runs deflate or inflate over all of `source`. Nothing unless the stream reaches its proper end.
std::optional<std::vector<uint8_t>> Pump(z_stream& stream, int (*step)(z_stream*, int), int flush,
                                         std::span<const uint8_t> source) {
    // The cast below would cut off a larger size, as zlib counts its input in a uInt.
    Require(source.size() <= std::numeric_limits<uInt>::max(), "too much data for one zlib stream");
    stream.next_in = source.data();
    stream.avail_in = static_cast<uInt>(source.size());

    std::vector<uint8_t> result;
    int status = Z_OK;
    while (status == Z_OK) {
        result.resize(stream.total_out + ChunkSize);
        // Set anew in each round, since the resize may have moved the buffer. An output of 40000
        // bytes takes buffers of 16384, 32768 and 49152 bytes, and is then trimmed to 40000.
        stream.next_out = result.data() + stream.total_out;
        stream.avail_out = ChunkSize;
        status = step(&stream, flush);
    }
    // Input that is cut short ends here too: inflate can make no progress and returns Z_BUF_ERROR.
    if (status != Z_STREAM_END) return std::nullopt;
    result.resize(stream.total_out);
    return result;
}

}  // namespace

std::vector<uint8_t> ByteConverter::ConvertByteCompress(std::span<const uint8_t> source) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RawWindowBits, DefaultMemoryLevel, Z_DEFAULT_STRATEGY);
    auto result = Pump(stream, deflate, Z_FINISH, source);
    deflateEnd(&stream);
    Require(result.has_value(), "zlib could not compress");
    return std::move(*result);
}

std::optional<std::vector<uint8_t>> ByteConverter::ConvertByteDecompress(std::span<const uint8_t> source) {
    z_stream stream{};
    inflateInit2(&stream, RawWindowBits);
    auto result = Pump(stream, inflate, Z_NO_FLUSH, source);
    inflateEnd(&stream);
    return result;
}
