#include "engine/render/Texture.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <future>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/WarmUpList.h"

std::shared_ptr<Texture> Texture::FromFile(const std::string& fullPath) {
    std::shared_ptr<Texture> texture(new Texture);
    if (std::filesystem::is_directory(fullPath)) {
        for (const char* face : {"px", "nx", "py", "ny", "pz", "nz"}) {
            texture->files.push_back(fullPath + "/" + face + ".jpg");
        }
    } else {
        texture->files.push_back(fullPath);
    }

    for (const std::string& file : texture->files) {
        if (!stbi_info(file.c_str(), &texture->width, &texture->height, nullptr)) {
            throw std::runtime_error(std::filesystem::path(file).filename().string() + " is no readable picture");
        }
    }
    WarmUpList::Current().textures.push_back(texture);
    return texture;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format) {
    Require(width > 0 && height > 0, "A texture needs a size");
    std::shared_ptr<Texture> texture(new Texture);
    texture->width = width;
    texture->height = height;
    texture->format = format;
    texture->bytes.resize(texture->RowSize() * height);
    return texture;
}

std::shared_ptr<Texture> Texture::Create(const Bitmap& bitmap) {
    auto texture = Create(bitmap.width, bitmap.height);
    texture->Update(bitmap);
    return texture;
}

void Texture::Update(int x, int y, int areaWidth, int areaHeight, const std::uint8_t* source, int stride) {
    if (areaWidth <= 0 || areaHeight <= 0) return;
    Require(files.empty(), "A texture from a file cannot be changed");
    Require(x >= 0 && y >= 0 && x + areaWidth <= width && y + areaHeight <= height, "The area leaves the texture");

    for (int row = 0; row < areaHeight; ++row, source += stride) {
        std::memcpy(&bytes[RowSize() * (y + row) + PixelSize() * x], source, PixelSize() * areaWidth);
    }
    const bool wasUnchanged = changedRows.begin == changedRows.end;
    changedRows = {wasUnchanged ? y : std::min(changedRows.begin, y), std::max(changedRows.end, y + areaHeight)};
    if (wasUnchanged) Changed().push_back(this);
}

void Texture::Update(const Bitmap& bitmap) {
    Require(format == TextureFormat::Rgba, "A bitmap fits only an Rgba texture");
    Update(0, 0, bitmap.width, bitmap.height, reinterpret_cast<const std::uint8_t*>(bitmap.pixels.data()),
           bitmap.width * static_cast<int>(sizeof(Pixel)));
}

Bitmap Texture::ToBitmap() const {
    Bitmap bitmap(width, height);
    const std::uint8_t* source = BytesFrom(0).data();
    for (Pixel& pixel : bitmap.pixels) {
        pixel = format == TextureFormat::Red ? Pixel{source[0], 0, 0, UINT8_MAX}
                                             : Pixel{source[0], source[1], source[2], source[3]};
        source += PixelSize();
    }
    return bitmap;
}

void Texture::Decode() const {
    const std::scoped_lock lock(decoding);
    if (!bytes.empty()) return;

    bytes.resize(RowSize() * height * files.size());
    std::vector<std::future<void>> otherFaces;
    for (std::size_t i = 1; i < files.size(); ++i) {
        otherFaces.push_back(std::async(std::launch::async, &Texture::DecodeFile, this, i));
    }
    DecodeFile(0);
}

void Texture::DecodeFile(std::size_t index) const {
    const std::optional<Bitmap> bitmap = Bitmap::Load(files[index]);
    if (!bitmap || bitmap->width != width || bitmap->height != height) {
        Log::Error("{} is damaged, or not {}x{} in size", files[index], width, height);
        return;
    }
    const std::size_t size = RowSize() * height;
    std::memcpy(&bytes[size * index], bitmap->pixels.data(), size);
}

std::span<const std::uint8_t> Texture::BytesFrom(int row) const {
    Decode();
    return std::span(bytes).subspan(RowSize() * row);
}

Texture::~Texture() {
    if (changedRows.begin != changedRows.end) std::erase(Changed(), this);
}

std::vector<const Texture*>& Texture::Changed() {
    // Never destroyed, so that a texture that outlives the others can still leave it.
    static auto* const changed = new std::vector<const Texture*>();
    return *changed;
}

void Texture::OnUploaded() const {
    if (changedRows.begin != changedRows.end) std::erase(Changed(), this);
    changedRows = {};
    if (files.empty()) return;

    const std::scoped_lock lock(decoding);
    bytes = std::vector<std::uint8_t>();
}
