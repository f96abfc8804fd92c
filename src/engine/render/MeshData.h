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
    // Each triangle takes its normal and colour from its last corner alone, so that faces which differ in them can
    // share their corners. A shader with `#pragma optional _FlatFaces` draws such a mesh as it draws one whose
    // corners each face has to itself.
    bool flatFaces = false;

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

    // The same faces, for a shader with the option above, with as few vertices as the corners allow: a corner has
    // one vertex for all the faces that meet at it, and more only where more than one face is lit from it. Only a
    // faceted mesh, whose every triangle has one normal and one colour at all its corners, can be drawn so; any other
    // comes back as it is.
    MeshData WithFlatFaces() const;

    // Every triangle of each scene of a binary glTF file, in the engine's axes, the default scene first. Nothing, and
    // a reason in `error`, when the file cannot be used.
    static std::vector<MeshData> LoadGltf(const std::string& file, std::string& error);
};
