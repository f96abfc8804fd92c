#include "engine/render/Mesh.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/WarmUpList.h"

constexpr int MinSphereSegments = 12;
constexpr float MaxOutlineError = 0.6f;  // pixels
constexpr float FarViewPixels = 12;      // the radius on the screen up to which a file's far view stands in

std::shared_ptr<Mesh> Mesh::FromFile(const std::string& fullPath) {
    std::string magic(4, '\0');
    std::ifstream(fullPath, std::ios::binary).read(magic.data(), std::ssize(magic));
    if (magic != "glTF") throw std::runtime_error("it is no binary glTF file");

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
        views.emplace_back();
    }
    data = std::move(views[0]);
    if (views.size() > 1) coarser = Create(std::move(views[1]));
    return *data;
}

void Mesh::SetData(MeshData value) {
    Require(std::ranges::all_of(value.indices, [&](std::uint32_t index) { return index < value.vertices.size(); }),
            "A mesh's index names no vertex");
    data = std::move(value);
    radius.reset();
    coarser.reset();
    gpu.reset();
}

float Mesh::Radius() const {
    if (!radius) {
        radius = 0;
        for (const MeshVertex& vertex : Data().vertices) radius = std::max(*radius, glm::length(vertex.position));
    }
    return *radius;
}

const Mesh& Mesh::AtPixelRadius(float pixels) const {
    Data();
    if (!coarser) return *this;
    const bool coarserWillDo = file.empty() ? pixels * (1 - std::cos(Math::Pi / coarser->segments)) <= MaxOutlineError
                                            : pixels <= FarViewPixels;
    return coarserWillDo ? coarser->AtPixelRadius(pixels) : *this;
}

std::shared_ptr<Mesh> Mesh::MakeCoarser() const {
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
