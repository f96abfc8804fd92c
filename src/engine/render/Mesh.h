#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/content/Asset.h"
#include "engine/core/Enum.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/MeshData.h"

// See MeshData for their sizes and directions.
enum class MeshShape { Quad, Cube, Sphere, Ring, Disc };
ENUM_NAMES(MeshShape, Quad, Cube, Sphere, Ring, Disc)

// Triangles to draw. In content it is the path of a .glb file, or a shape written in place, such as
// `{shape: Sphere, segments: 32}` or `{shape: Ring, innerRadius: 0.6}`. Loading a file checks its header and chunks;
// it is read when it is first needed.
// A sphere's `segments` are the most it gets: it is drawn with fewer while it is small on the screen. So is a file with
// a second scene, its far view.
class Mesh final : public Asset {
public:
    static std::shared_ptr<Mesh> FromFile(const std::string& fullPath);
    static std::shared_ptr<Mesh> Create(MeshData data);

    void Declare(Fields& fields) override;

    const MeshData& Data() const;
    void SetData(MeshData value);
    // The distance of the farthest vertex from the origin.
    float Radius() const;
    // The mesh to draw when its radius covers so many pixels: for a small sphere, one of fewer segments; for a small
    // model, its far view.
    const Mesh& AtPixelRadius(float pixels) const;

private:
    friend class GpuStore;

    MeshData Build() const;  // of a shape
    std::shared_ptr<Mesh> MakeCoarser() const;

    std::string file;
    MeshShape shape = MeshShape::Quad;
    int segments = 64;
    float innerRadius = 0.5f;

    mutable std::optional<MeshData> data;
    mutable std::optional<float> radius;
    mutable std::shared_ptr<Mesh> coarser;
    mutable GpuHandle gpu;
};
