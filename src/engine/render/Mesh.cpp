/*
 * Makes meshes from glTF files, from given data or from a named shape, and picks a coarser mesh
 * for those small on the screen. Data() loads or builds on its first call and keeps the result,
 * along with the coarser mesh; Radius and AtPixelRadius both rely on it. SetData replaces the data
 * and drops all that was derived from it.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/WarmUpList.h"

constexpr int MinSphereSegments = 12;
constexpr float MaxOutlineError = 0.6f;  // pixels
constexpr float FarViewPixels = 12;      // the radius on the screen up to which a file's far view stands in

namespace {

// The four bytes at `at`, least significant first.
std::uint32_t ReadLittleEndian(const std::array<unsigned char, 12>& bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Runs from the highest byte down, so the bytes 0c 00 00 00 give 12.
    for (std::size_t i = 4; i-- > 0;) value = value << CHAR_BIT | bytes.at(at + i);
    return value;
}

// The file's header gives its length, and its chunks, the first of them the JSON, fill it to the end. Reads only the
// headers; the JSON and the data are read when the model is first drawn, or in a check of the whole content.
void CheckGlb(const std::string& fullPath) {
    constexpr std::uint32_t Version = 2, Json = 0x4e4f534a;
    constexpr std::streamoff HeaderBytes = 12, ChunkHeaderBytes = 8;
    // Opened at its end, the stream tells the file's size. A file that fails to open is caught by
    // the test of the stream below.
    std::ifstream stream(fullPath, std::ios::binary | std::ios::ate);
    const std::streamoff size = stream.tellg();
    std::array<unsigned char, 12> header{};
    stream.seekg(0);
    stream.read(reinterpret_cast<char*>(header.data()), HeaderBytes);
    if (!stream || std::string_view(reinterpret_cast<const char*>(header.data()), 4) != "glTF" ||
        ReadLittleEndian(header, 4) != Version) {
        throw std::runtime_error("it is no binary glTF file");
    }
    const std::streamoff length = ReadLittleEndian(header, 8);
    if (length > size) throw std::runtime_error("it is cut short");
    if (length < size) throw std::runtime_error("it is damaged");
    // With length 100, a first chunk of 40 bytes leads from 12 to 60, and a second of 32 ends at
    // exactly 100.
    for (std::streamoff at = HeaderBytes; at < length;) {
        if (length - at < ChunkHeaderBytes) throw std::runtime_error("it is damaged");
        stream.seekg(at);
        stream.read(reinterpret_cast<char*>(header.data()), ChunkHeaderBytes);
        const std::streamoff chunkLength = ReadLittleEndian(header, 0);
        // The chunk must fit in what is left, and the JSON must be the first chunk and no other.
        if (!stream || chunkLength > length - at - ChunkHeaderBytes ||
            (at == HeaderBytes) != (ReadLittleEndian(header, 4) == Json)) {
            throw std::runtime_error("it is damaged");
        }
        at += ChunkHeaderBytes + chunkLength;
    }
    // A bare header would pass the loop without a single chunk.
    if (length == HeaderBytes) throw std::runtime_error("it is damaged");
    if (Content::LoadingDepth() == Content::Depth::Whole) {
        std::string error;
        if (MeshData::LoadGltf(fullPath, error).empty()) throw std::runtime_error(error);
    }
}

}  // namespace

std::shared_ptr<Mesh> Mesh::FromFile(const std::string& fullPath) {
    CheckGlb(fullPath);

    auto mesh = std::make_shared<Mesh>();
    mesh->file = fullPath;
    WarmUpList::Current().meshes.emplace_back(mesh.get());
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Create(MeshData data) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetData(std::move(data));
    return mesh;
}

void Mesh::Declare(Fields& fields) {
    fields.Required("shape", shape);
    fields.Add("segments", segments);
    fields.Add("innerRadius", innerRadius);
    fields.Check(
        "segments", [&] { return segments >= 4 && segments <= 512; }, "must be from 4 to 512");
}

const MeshData& Mesh::Data() const {
    if (data) return *data;
    if (file.empty()) {
        data = Build();
        coarser = MakeCoarser();
        return *data;
    }

    std::string error;
    std::vector<MeshData> views = MeshData::LoadGltf(file, error);
    if (views.empty()) {
        Log::Error("{}: {}", Path(), error);
        // An empty mesh is kept, so the error is logged once; its radius of 0 makes DrawList skip
        // it.
        views.emplace_back();
    }
    data = std::move(views[0]);
    // Drawn small, the far view is lit once a face, so its faces can share their corners.
    if (views.size() > 1) coarser = Create(views[1].WithFlatFaces());
    return *data;
}

void Mesh::SetData(MeshData value) {
    Require(std::ranges::all_of(value.indices, [&](std::uint32_t index) { return index < value.vertices.size(); }),
            "A mesh's index names no vertex");
    data = std::move(value);
    // These came from the old data. No coarser mesh is made for the new data, so it is drawn in
    // full at any size.
    radius.reset();
    coarser.reset();
    gpu.reset();
}

float Mesh::Radius() const {
    if (!radius) {
        // Measured from the mesh's origin, not its middle; 0 without vertices.
        radius = 0;
        for (const MeshVertex& vertex : Data().vertices) radius = std::max(*radius, glm::length(vertex.position));
    }
    return *radius;
}

const Mesh& Mesh::AtPixelRadius(float pixels) const {
    // Called for its effect: it sets `coarser`.
    Data();
    if (!coarser) return *this;
    // The outline of n segments strays from a circle by up to pixels * (1 - cos(pi / n)). For 24
    // segments that reaches 0.6 at about 70 pixels.
    const bool coarserWillDo = file.empty() ? pixels * (1 - std::cos(Math::Pi / coarser->segments)) <= MaxOutlineError
                                            : pixels <= FarViewPixels;
    return coarserWillDo ? coarser->AtPixelRadius(pixels) : *this;
}

std::shared_ptr<Mesh> Mesh::MakeCoarser() const {
    // From 32 segments the chain goes 24, 18, 13 and ends, as 9 is below the minimum.
    const int fewerSegments = segments * 3 / 4;
    if (shape != MeshShape::Sphere || fewerSegments < MinSphereSegments) return nullptr;

    auto mesh = std::make_shared<Mesh>();
    mesh->shape = shape;
    mesh->segments = fewerSegments;
    mesh->Data();  // now, so that no later frame allocates
    return mesh;
}

MeshData Mesh::Build() const {
    switch (shape) {
        case MeshShape::Quad: return MeshData::Quad();
        case MeshShape::Cube: return MeshData::Cube();
        case MeshShape::Sphere: return MeshData::Sphere(segments);
        case MeshShape::Ring: return MeshData::Ring(innerRadius, segments);
        case MeshShape::Disc: return MeshData::Disc(segments);
    }
    return {};
}
