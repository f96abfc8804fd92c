#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/GpuHandle.h"

// Red has one byte to a pixel, which shaders read as `.r`. Grey has one and GreyAlpha two, which shaders read as
// though red, green and blue were each the grey: a file without colour is kept so, in a quarter or half of the memory.
enum class TextureFormat { Rgba, Red, Grey, GreyAlpha };

// A picture for shaders: a PNG or JPEG file, a cube map (a folder of px, nx, py, ny, pz and nz.jpg, all of one size),
// or pixels set at run time. Loading checks that the files are whole; they are decoded when first needed. It works
// without a graphics device.
class Texture final : public Asset {
public:
    static constexpr int CubeFaces = 6;

    static std::shared_ptr<Texture> FromFile(const std::string& fullPath);
    // All zero to begin with.
    static std::shared_ptr<Texture> Create(int width, int height, TextureFormat format = TextureFormat::Rgba);
    static std::shared_ptr<Texture> Create(const Bitmap& bitmap);
    ~Texture() override;

    int Width() const { return width; }
    int Height() const { return height; }
    TextureFormat Format() const { return format; }
    bool IsCubeMap() const { return files.size() == CubeFaces; }
    bool HasMipmaps() const { return files.size() == 1; }

    // These change a texture made at run time. `x` and `y` count from the top left; `stride` is the number of bytes
    // from one row of `source` to the next.
    void Update(int x, int y, int areaWidth, int areaHeight, const std::uint8_t* source, int stride);
    void Update(const Bitmap& bitmap);

    // A copy of the pixels; of a cube map, those of its first face.
    Bitmap ToBitmap() const;
    // Reads the files into memory unless they are there. Any thread may call it.
    void Decode() const;

private:
    friend class GpuStore;

    struct Rows {
        int begin = 0;
        int end = 0;
    };
    // As the decoder gives them, each face of a file in its own block, so that none is copied on its way.
    struct FreePixels {
        void operator()(std::uint8_t* pixels) const;
    };
    using Pixels = std::unique_ptr<std::uint8_t, FreePixels>;

    Texture() = default;

    std::size_t PixelSize() const;
    std::size_t RowSize() const { return PixelSize() * width; }
    void DecodeFile(std::size_t index) const;
    std::span<const std::uint8_t> BytesFrom(int row) const;
    // Those of a cube map's face.
    std::span<const std::uint8_t> BytesOfLayer(std::size_t layer) const;
    void OnUploaded() const;
    // Those made at run time whose changes the device has not taken yet, in no order.
    static std::vector<const Texture*>& Changed();

    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::Rgba;
    std::vector<std::string> files;  // none for a texture made at run time

    mutable std::mutex decoding;
    std::vector<std::uint8_t> bytes;      // of one made at run time
    mutable std::vector<Pixels> decoded;  // of each file, let go once the device has them
    mutable Rows changedRows;             // since the device last took them
    mutable GpuHandle gpu;
};
