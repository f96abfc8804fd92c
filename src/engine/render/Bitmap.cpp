/*
 * Converts between image files and pixel arrays with the stb libraries. Load decodes into pixels,
 * and SavePng writes to disk what EncodePng has built in memory.
 */
#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <memory>

// Load and EncodePng treat pixels as raw bytes, so Pixel must stay four bytes in the order red,
// green, blue, alpha.
constexpr int Channels = sizeof(Pixel);

std::optional<Bitmap> Bitmap::Load(const std::string& file) {
    Bitmap bitmap;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load(file.c_str(), &bitmap.width, &bitmap.height, nullptr, Channels), stbi_image_free);
    if (!decoded) return std::nullopt;

    const auto* first = reinterpret_cast<const Pixel*>(decoded.get());
    bitmap.pixels.assign(first, first + static_cast<std::size_t>(bitmap.width) * bitmap.height);
    return bitmap;
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    std::vector<std::uint8_t> encoded;
    // stb may hand over the data in several pieces, so each is added at the end.
    const auto append = [](void* target, void* data, int size) {
        std::copy_n(static_cast<std::uint8_t*>(data), size,
                    std::back_inserter(*static_cast<decltype(encoded)*>(target)));
    };
    if (!pixels.empty()) stbi_write_png_to_func(append, &encoded, width, height, Channels, pixels.data(), 0);
    return encoded;
}

bool Bitmap::SavePng(const std::string& file) const {
    const std::vector<std::uint8_t> encoded = EncodePng();
    // Returning before the file is opened leaves an existing one untouched.
    if (encoded.empty()) return false;

    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(encoded.data()), std::ssize(encoded));
    // Flushing first brings out write errors that the buffer would hide.
    return out.flush().good();
}
