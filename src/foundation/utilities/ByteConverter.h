#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Raw deflate: no zlib or gzip header, and so no checksum.
class ByteConverter {
public:
    static std::vector<uint8_t> ConvertByteCompress(std::span<const uint8_t> source);
    // Nothing when the data is damaged or cut short.
    static std::optional<std::vector<uint8_t>> ConvertByteDecompress(std::span<const uint8_t> source);
};
