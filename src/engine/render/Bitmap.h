#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Eight bits for each of red, green, blue and alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

// A picture in memory, row after row from the top left.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    // Decodes a PNG or JPEG file; nothing when it cannot be read.
    static std::optional<Bitmap> Load(const std::string& file);

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::span<Pixel> Row(int y) { return {&At(0, y), static_cast<std::size_t>(width)}; }

    std::vector<std::uint8_t> EncodePng() const;
    [[nodiscard]] bool SavePng(const std::string& file) const;

    bool operator==(const Bitmap&) const = default;
};
