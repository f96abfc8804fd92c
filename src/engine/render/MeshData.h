#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;  // (0, 0) is a texture's top left corner
    Color color;
};

// Triangles in memory. Seen from its front, a triangle's corners run counter-clockwise.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    // A square of side 1 in the xy plane, facing -z: towards a camera that looks along +z.
    static MeshData Quad();
    // A cube of side 1. Its faces come in the order of a cube map's, and their uv is a cube map's.
    static MeshData Cube();
    // A sphere of radius 1 for an equirectangular texture.
    static MeshData Sphere(int segments);
    // A flat ring of outer radius 1 in the xz plane; u runs from the inner to the outer edge, v around.
    static MeshData Ring(float innerRadius, int segments);
    // A disc of radius 1 in the xz plane, with the texture laid flat over it.
    static MeshData Disc(int segments);

    // Every triangle of each scene of a binary glTF file, in the engine's axes, the default scene first. Nothing, and
    // a reason in `error`, when the file cannot be used.
    static std::vector<MeshData> LoadGltf(const std::string& file, std::string& error);
};
