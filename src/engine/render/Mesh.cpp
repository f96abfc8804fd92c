#include "engine/render/Mesh.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/WarmUpList.h"

constexpr int MinSphereSegments = 12;
constexpr float MaxOutlineError = 0.6f;  // pixels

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
    if (!data) {
        data = Build();
        coarser = MakeCoarser();
    }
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
    const bool coarserWillDo = coarser && pixels * (1 - std::cos(Math::Pi / coarser->segments)) <= MaxOutlineError;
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
    if (!file.empty()) {
        std::string error;
        std::optional<MeshData> loaded = MeshData::LoadGltf(file, error);
        if (!loaded) Log::Error("{}: {}", Path(), error);
        return std::move(loaded).value_or(MeshData());
    }
    switch (shape) {
        case MeshShape::Quad: return MeshData::Quad();
        case MeshShape::Cube: return MeshData::Cube();
        case MeshShape::Sphere: return MeshData::Sphere(segments);
        case MeshShape::Ring: return MeshData::Ring(innerRadius, segments);
        case MeshShape::Disc: return MeshData::Disc(segments);
    }
    return {};
}
