/*
 * Makes textures from files or from pixels set at run time, and hands out their bytes. For a file,
 * FromFile checks it and notes its size and format, while Decode reads the pixels later, when they
 * are asked for. A run-time texture holds its own bytes; Update widens its range of changed rows
 * and puts it in the shared Changed list. OnUploaded ends both paths by clearing that range and
 * list entry and dropping decoded pixels. An empty list of files tells the two kinds apart.
 */
#include "engine/render/Texture.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <stdexcept>
#include <utility>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/render/WarmUpList.h"

namespace {

constexpr std::string_view PngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::string_view JpegStart("\xff\xd8", 2);
constexpr std::string_view JpegEnd("\xff\xd9", 2);

// The cast keeps a byte above 127 from being sign-extended over the others: 0x01 0x80 gives 384.
// The caller must have checked that the bytes are there.
std::uint32_t ReadBigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = value << CHAR_BIT | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// Each chunk is whole and holds its checksum, from the header to the end.
void CheckPng(std::string_view bytes, const std::string& name) {
    constexpr std::size_t LengthAndType = 8, Checksum = 4;
    bool isFirst = true;
    for (std::size_t at = PngSignature.size();;) {
        // The position never passes the end, so the subtraction cannot wrap: the caller has
        // matched the signature, and each chunk is known to fit before it is stepped over.
        if (bytes.size() - at < LengthAndType + Checksum) throw std::runtime_error(name + " is cut short");
        const std::uint32_t length = ReadBigEndian(bytes, at, 4);
        if (length > bytes.size() - at - LengthAndType - Checksum) throw std::runtime_error(name + " is cut short");

        // The length counts the data alone, while the checksum covers the four bytes of the type
        // as well.
        const std::string_view typeAndData = bytes.substr(at + 4, 4 + length);
        const auto checksum = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), static_cast<uInt>(typeAndData.size())));
        const std::string_view type = typeAndData.substr(0, 4);
        if (checksum != ReadBigEndian(bytes, at + LengthAndType + length, 4) || (isFirst && type != "IHDR")) {
            throw std::runtime_error(name + " is damaged");
        }
        if (type == "IEND") return;
        // A header with 13 bytes of data at 8 puts the next chunk at 8 + 8 + 13 + 4 = 33.
        at += LengthAndType + length + Checksum;
        isFirst = false;
    }
}

// The segments before the picture's data are whole; false when they go on past the bytes that are read so far. Damage
// in the data itself shows only when it is decoded.
bool CheckJpegHeaders(std::string_view bytes, std::size_t fileSize, const std::string& name) {
    constexpr unsigned char StartOfScan = 0xda;
    for (std::size_t at = JpegStart.size();;) {
        if (fileSize - at < 4) throw std::runtime_error(name + " is cut short");
        // The file is long enough but the bytes at hand are not, so the caller must read more and
        // start again.
        if (bytes.size() < at + 4) return false;
        if (static_cast<std::uint8_t>(bytes[at]) != UINT8_MAX) throw std::runtime_error(name + " is damaged");
        const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
        if (marker == UINT8_MAX) {  // a fill byte
            ++at;
            continue;
        }
        const std::uint32_t length = ReadBigEndian(bytes, at + 2, 2);
        // The length counts its own two bytes but not the marker's, so a segment at 2 with a
        // length of 16 is followed by one at 20.
        if (length < 2) throw std::runtime_error(name + " is damaged");
        if (length > fileSize - at - 2) throw std::runtime_error(name + " is cut short");
        if (marker == StartOfScan) return true;
        at += 2 + length;
    }
}

// Up to `count` bytes from `offset` on.
std::string ReadPart(std::ifstream& stream, std::size_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    stream.seekg(static_cast<std::streamoff>(offset));
    stream.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(stream.gcount(), 0)));
    // A short read sets the fail bit, which would make the next seekg on this stream fail.
    stream.clear();
    return bytes;
}

struct PictureSize {
    int width = 0;
    int height = 0;
    int channels = 0;  // in the file: 1 for grey, 2 for grey and alpha, 3 or 4 for colour
};

// A JPEG is read only up to its data and at its end, and the pixels are decoded only by a check of the whole content.
PictureSize CheckPicture(const std::string& file, const std::string& name) {
    constexpr std::size_t HeadBytes = 64 * 1024;
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) throw std::runtime_error(name + " is missing");
    // The stream was opened at its end, so tellg gives the size; its -1 on failure becomes 0.
    const auto size = static_cast<std::size_t>(std::max<std::streamoff>(stream.tellg(), 0));
    std::string bytes = ReadPart(stream, 0, std::min(size, HeadBytes));

    const auto readAll = [&] {
        if (bytes.size() < size) bytes = ReadPart(stream, 0, size);
        if (bytes.size() < size) throw std::runtime_error(name + " cannot be read");
    };
    int width = 0, height = 0, channels = 0;
    const auto readSize = [&] {
        return stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                     static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX)), &width, &height,
                                     &channels) != 0;
    };
    // A JPEG's size may come after more than the first bytes, as after a photograph's colour profile.
    if (!readSize()) {
        readAll();
        if (!readSize()) throw std::runtime_error(name + " is no readable picture");
    }
    if (bytes.starts_with(PngSignature)) {
        readAll();
        CheckPng(bytes, name);
    } else if (bytes.starts_with(JpegStart)) {
        if (!CheckJpegHeaders(bytes, size, name)) {
            readAll();
            // With the whole file at hand it no longer returns false, so it is called just for
            // what it may throw.
            CheckJpegHeaders(bytes, size, name);
        }
        // The marker must be the very last two bytes, so a file with zeros after it is refused
        // too.
        if (ReadPart(stream, size - JpegEnd.size(), JpegEnd.size()) != JpegEnd) {
            throw std::runtime_error(name + " is cut short");
        }
    } else {
        throw std::runtime_error(name + " is no PNG or JPEG picture");
    }
    if (Content::LoadingDepth() == Content::Depth::Whole) {
        // Decoding can find damage in a JPEG's data, which the checks above let pass.
        const std::optional<Bitmap> bitmap = Bitmap::Load(file);
        if (!bitmap || bitmap->width != width || bitmap->height != height) {
            throw std::runtime_error(name + " is damaged");
        }
    }
    return {width, height, channels};
}

TextureFormat FormatFor(int channels) {
    if (channels == 1) return TextureFormat::Grey;
    return channels == 2 ? TextureFormat::GreyAlpha : TextureFormat::Rgba;
}

}  // namespace

std::shared_ptr<Texture> Texture::FromFile(const std::string& fullPath) {
    std::shared_ptr<Texture> texture(new Texture);
    if (std::filesystem::is_directory(fullPath)) {
        // This order gives each face the index by which DecodeFile and BytesOfLayer find it.
        for (const char* face : {"px", "nx", "py", "ny", "pz", "nz"}) {
            texture->files.push_back(fullPath + "/" + face + ".jpg");
        }
    } else {
        texture->files.push_back(fullPath);
    }

    int channels = 0;
    for (const std::string& file : texture->files) {
        const std::string name = std::filesystem::path(file).filename().string();
        const auto [width, height, fileChannels] = CheckPicture(file, name);
        if (file != texture->files.front() && (width != texture->width || height != texture->height)) {
            throw std::runtime_error(fmt::format("{} is {}x{}, unlike {}", name, width, height,
                                                 std::filesystem::path(texture->files.front()).filename().string()));
        }
        texture->width = width;
        texture->height = height;
        channels = std::max(channels, fileChannels);
    }
    // Colour in any face makes all of them colour.
    texture->format = FormatFor(channels);
    // The list holds weak pointers, so being in it does not keep a texture alive.
    WarmUpList::Current().textures.push_back(texture);
    return texture;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format) {
    Require(width > 0 && height > 0, "A texture needs a size");
    std::shared_ptr<Texture> texture(new Texture);
    texture->width = width;
    texture->height = height;
    texture->format = format;
    // RowSize depends on the width and the format, so both are set before this. A 4 by 2 GreyAlpha
    // texture takes 16 bytes.
    texture->bytes.resize(texture->RowSize() * height);
    return texture;
}

std::shared_ptr<Texture> Texture::Create(const Bitmap& bitmap) {
    auto texture = Create(bitmap.width, bitmap.height);
    texture->Update(bitmap);
    return texture;
}

// Copies the area row by row, then notes the rows that the device has yet to take. An empty area
// returns before the checks, so it is accepted even for a texture from a file.
void Texture::Update(int x, int y, int areaWidth, int areaHeight, const std::uint8_t* source, int stride) {
    if (areaWidth <= 0 || areaHeight <= 0) return;
    Require(files.empty(), "A texture from a file cannot be changed");
    Require(x >= 0 && y >= 0 && x + areaWidth <= width && y + areaHeight <= height, "The area leaves the texture");

    for (int row = 0; row < areaHeight; ++row, source += stride) {
        std::memcpy(&bytes[RowSize() * (y + row) + PixelSize() * x], source, PixelSize() * areaWidth);
    }
    const bool wasUnchanged = changedRows.begin == changedRows.end;
    // One range covers all changes: rows 10 up to 15, then 2 up to 5, give 2 up to 15, with the
    // untouched rows between. The first change takes y as it is, since the minimum with an empty
    // range's 0 would start at the top.
    changedRows = {wasUnchanged ? y : std::min(changedRows.begin, y), std::max(changedRows.end, y + areaHeight)};
    // Only the first change since the last upload adds the texture, so it stands in the list once.
    if (wasUnchanged) Changed().push_back(this);
}

// A bitmap smaller than the texture covers its top left corner; a larger one fails the check of
// the area.
void Texture::Update(const Bitmap& bitmap) {
    Require(format == TextureFormat::Rgba, "A bitmap fits only an Rgba texture");
    Update(0, 0, bitmap.width, bitmap.height, reinterpret_cast<const std::uint8_t*>(bitmap.pixels.data()),
           bitmap.width * static_cast<int>(sizeof(Pixel)));
}

std::size_t Texture::PixelSize() const {
    switch (format) {
        case TextureFormat::Red:
        case TextureFormat::Grey: return 1;
        case TextureFormat::GreyAlpha: return 2;
        case TextureFormat::Rgba: break;
    }
    return sizeof(Pixel);
}

Bitmap Texture::ToBitmap() const {
    Bitmap bitmap(width, height);
    // For a texture from files this decodes them if need be, and the pixels then stay until
    // OnUploaded.
    const std::uint8_t* source = BytesFrom(0).data();
    for (Pixel& pixel : bitmap.pixels) {
        switch (format) {
            case TextureFormat::Rgba: pixel = {source[0], source[1], source[2], source[3]}; break;
            case TextureFormat::Red: pixel = {source[0], 0, 0, UINT8_MAX}; break;
            case TextureFormat::Grey: pixel = {source[0], source[0], source[0], UINT8_MAX}; break;
            case TextureFormat::GreyAlpha: pixel = {source[0], source[0], source[0], source[1]}; break;
        }
        source += PixelSize();
    }
    return bitmap;
}

// The decoder's own blocks come from malloc.
void Texture::FreePixels::operator()(std::uint8_t* pixels) const { std::free(pixels); }

// Holds the lock to the end, so a second caller waits and then finds the pixels there. The futures
// of std::async wait in their destructors, which run before the lock is released, so by then each
// face is done.
void Texture::Decode() const {
    const std::scoped_lock lock(decoding);
    if (files.empty() || !decoded.empty()) return;

    // Sized before the threads start, because each fills its own element and the vector must not
    // move under them.
    decoded.resize(files.size());
    std::vector<std::future<void>> otherFaces;
    for (std::size_t i = 1; i < files.size(); ++i) {
        otherFaces.push_back(std::async(std::launch::async, &Texture::DecodeFile, this, i));
    }
    DecodeFile(0);
}

// The decoder's pixels, in the texture's own format, are kept as they are.
void Texture::DecodeFile(std::size_t index) const {
    int fileWidth = 0, fileHeight = 0;
    // This runs while Decode holds the lock, for some faces on other threads, so taking the lock
    // here would deadlock.
    Pixels pixels(stbi_load(files[index].c_str(), &fileWidth, &fileHeight, nullptr, static_cast<int>(PixelSize())));
    if (!pixels || fileWidth != width || fileHeight != height) {
        Log::Error("{} is damaged, or not {}x{} in size", files[index], width, height);
        // Black, of the size the rest of the texture expects.
        pixels.reset(static_cast<std::uint8_t*>(std::calloc(RowSize() * height, 1)));
    }
    decoded[index] = std::move(pixels);
}

std::span<const std::uint8_t> Texture::BytesFrom(int row) const {
    if (files.empty()) return std::span(bytes).subspan(RowSize() * row);
    return BytesOfLayer(0).subspan(RowSize() * row);
}

// For a file, the span points into pixels that OnUploaded lets go, so it must not be used after
// that.
std::span<const std::uint8_t> Texture::BytesOfLayer(std::size_t layer) const {
    if (files.empty()) return bytes;
    Decode();
    return {decoded[layer].get(), RowSize() * height};
}

// Changed holds bare pointers, so a texture that is still listed must leave before it is gone.
Texture::~Texture() {
    if (changedRows.begin != changedRows.end) std::erase(Changed(), this);
}

std::vector<const Texture*>& Texture::Changed() {
    // Never destroyed, so that a texture that outlives the others can still leave it.
    static auto* const changed = new std::vector<const Texture*>();
    return *changed;
}

// A run-time texture keeps its bytes for later updates, while one from files reads them again at
// the next Decode.
void Texture::OnUploaded() const {
    if (changedRows.begin != changedRows.end) std::erase(Changed(), this);
    // The empty range makes the next Update list the texture again.
    changedRows = {};
    if (files.empty()) return;

    const std::scoped_lock lock(decoding);
    decoded.clear();
}
