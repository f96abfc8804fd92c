/*
 * Builds the basic shapes from grids of cells. AddSheet makes the vertices and triangles, and each
 * shape supplies a function that bends the grid by placing a vertex for each uv. Quad and Cube use
 * flat one-cell sheets, Sphere and Ring wrap theirs around the y axis, and Disc reworks a Ring.
 */
#include <cmath>

#include "engine/render/MeshData.h"

namespace {

// Adds a sheet of cells whose vertices `at` gives for each uv. Seen from the front, u runs right and v down.
template <class VertexAt>
void AddSheet(MeshData& mesh, int columns, int rows, VertexAt at) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        // One more vertex than cells each way. A wrapped sheet thus has two columns at its seam,
        // with u 0 and 1, and the texture does not run backwards in the last cell.
        for (int column = 0; column <= columns; ++column) {
            mesh.vertices.push_back(at(Vec2(column, row) / Vec2(columns, rows)));
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 2 columns a row has 3 vertices, so the cell at row 1, column 1 of a first sheet
            // has top 4 and bottom 7, and triangles 4, 7, 8 and 4, 8, 5.
            const std::uint32_t top = first + row * (columns + 1) + column;
            const std::uint32_t bottom = top + columns + 1;
            mesh.indices.insert(mesh.indices.end(), {top, bottom, bottom + 1, top, bottom + 1, top + 1});
        }
    }
}

// A point of the unit circle in the xz plane, going counter-clockwise as seen from above.
Vec3 Around(float turns) {
    // A whole turn uses angle 0, because the rounded sine of 2 pi is not exactly 0 and the seam
    // would not close.
    const float angle = (turns < 1 ? turns : 0) * 2 * Math::Pi;
    return {-std::sin(angle), 0, std::cos(angle)};
}

void AddFace(MeshData& mesh, Vec3 centre, Vec3 right, Vec3 down) {
    AddSheet(mesh, 1, 1, [&](Vec2 uv) {
        return MeshVertex{centre + right * (uv.x - 0.5f) + down * (uv.y - 0.5f), glm::cross(right, down), uv};
    });
}

void TurnInsideOut(MeshData& mesh) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) std::swap(mesh.indices[i], mesh.indices[i + 1]);
    for (MeshVertex& vertex : mesh.vertices) vertex.normal = -vertex.normal;
}

}  // namespace

MeshData MeshData::Quad() {
    MeshData mesh;
    AddFace(mesh, {0, 0, 0}, {1, 0, 0}, {0, -1, 0});
    return mesh;
}

MeshData MeshData::Cube() {
    // A cube map's faces are laid out as seen from inside.
    MeshData mesh;
    AddFace(mesh, {0.5f, 0, 0}, {0, 0, -1}, {0, -1, 0});
    AddFace(mesh, {-0.5f, 0, 0}, {0, 0, 1}, {0, -1, 0});
    AddFace(mesh, {0, 0.5f, 0}, {1, 0, 0}, {0, 0, 1});
    AddFace(mesh, {0, -0.5f, 0}, {1, 0, 0}, {0, 0, -1});
    AddFace(mesh, {0, 0, 0.5f}, {1, 0, 0}, {0, -1, 0});
    AddFace(mesh, {0, 0, -0.5f}, {-1, 0, 0}, {0, -1, 0});
    // Until here the faces look inwards: the one at +x has the normal (0, 0, -1) x (0, -1, 0) =
    // (-1, 0, 0).
    TurnInsideOut(mesh);
    return mesh;
}

MeshData MeshData::Sphere(int segments) {
    MeshData mesh;
    // Pole to pole is half a turn, so half the rows keep the cells at the equator about square.
    AddSheet(mesh, segments, segments / 2, [](Vec2 uv) {
        const Vec3 point = Around(uv.x) * std::sin(uv.y * Math::Pi) + Vec3(0, std::cos(uv.y * Math::Pi), 0);
        return MeshVertex{point, point, uv};
    });
    return mesh;
}

MeshData MeshData::Ring(float innerRadius, int segments) {
    MeshData mesh;
    AddSheet(mesh, segments, 1, [&](Vec2 uv) {
        // The sheet's v runs outwards but the texture's u should, hence the swap. With innerRadius
        // 0.6, v = 0.5 lies at radius 0.8.
        return MeshVertex{Around(uv.x) * glm::mix(innerRadius, 1.0f, uv.y), {0, 1, 0}, {uv.y, uv.x}};
    });
    return mesh;
}

MeshData MeshData::Disc(int segments) {
    // The inner edge shrinks to the centre, so one triangle of each cell has no area.
    MeshData mesh = Ring(0, segments);
    for (MeshVertex& vertex : mesh.vertices) vertex.uv = Vec2(vertex.position.x, -vertex.position.z) * 0.5f + 0.5f;
    return mesh;
}
