/*
 * Collects coloured triangles from simple solids and writes them as a binary glTF file. Every
 * solid ends up in AddFace, which splits a face into triangles, turns them to the requested side
 * and gives each a flat normal. Add copies a finished part through a matrix, so models nest. Save
 * checks the budget, then AddPrimitive merges equal vertices and AddAccessor appends the arrays to
 * one shared buffer, first for the model and then for its far view, if there is one.
 */
#include "Model.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <numeric>

namespace {

vec3 Middle(const Outline& outline) {
    return std::accumulate(outline.begin(), outline.end(), vec3(0)) / float(outline.size());
}

Outline Shifted(Outline outline, vec3 offset) {
    for (vec3& corner : outline) corner += offset;
    return outline;
}

// Appends the values to the file's buffer and returns the index of their accessor.
template <typename T>
int AddAccessor(tinygltf::Model& file, const std::vector<T>& values, int type, int componentType) {
    std::vector<unsigned char>& data = file.buffers[0].data;
    tinygltf::BufferView& view = file.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = values.size() * sizeof(T);
    view.target = type == TINYGLTF_TYPE_SCALAR ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER : TINYGLTF_TARGET_ARRAY_BUFFER;
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    data.insert(data.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor& accessor = file.accessors.emplace_back();
    accessor.bufferView = file.bufferViews.size() - 1;
    accessor.count = values.size();
    accessor.type = type;
    accessor.componentType = componentType;
    // Tells readers to take the colour bytes 0 to 255 as 0 to 1.
    accessor.normalized = componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    return file.accessors.size() - 1;
}

tinygltf::Primitive AddPrimitive(tinygltf::Model& file, const std::vector<Model::Triangle>& triangles) {
    std::vector<Model::Vertex> vertices;
    std::vector<uint16_t> indices;
    for (const Model::Triangle& triangle : triangles) {
        for (const Model::Vertex& vertex : triangle) {
            // When the vertex is new, find returns the end, so the index equals the current size
            // and the vertex is pushed into that very place. Indices have 16 bits; a budget of
            // 2000 triangles makes at most 6000 vertices.
            indices.push_back(std::ranges::find(vertices, vertex) - vertices.begin());
            if (indices.back() == vertices.size()) vertices.push_back(vertex);
        }
    }

    std::vector<vec3> positions, normals;
    std::vector<glm::u8vec4> colours;
    vec3 low(INFINITY), high(-INFINITY);
    for (const Model::Vertex& vertex : vertices) {
        positions.push_back(vertex.position);
        normals.push_back(vertex.normal);
        colours.emplace_back(round(clamp(vertex.paint, 0.0f, 1.0f) * 255.0f));
        low = min(low, vertex.position);
        high = max(high, vertex.position);
    }

    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.attributes["POSITION"] = AddAccessor(file, positions, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT);
    // glTF requires these bounds for positions; they must be set before the next AddAccessor,
    // while the position accessor is still the last.
    file.accessors.back().minValues = {low.x, low.y, low.z};
    file.accessors.back().maxValues = {high.x, high.y, high.z};
    primitive.attributes["NORMAL"] = AddAccessor(file, normals, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT);
    primitive.attributes["COLOR_0"] =
        AddAccessor(file, colours, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
    primitive.indices = AddAccessor(file, indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    return primitive;
}

}  // namespace

void Model::AddFace(const Outline& corners, vec3 outward, Paint paint) {
    // A fan from the first corner: n corners make up to n - 2 triangles, and the outline must be
    // convex.
    for (size_t i = 2; i < corners.size(); ++i) {
        vec3 a = corners[0], b = corners[i - 1], c = corners[i];
        const vec3 area = cross(b - a, c - a);
        if (length(area) < 1e-7f) continue;  // where a hull narrows to a point

        // Only the sign counts, so `outward` need only point roughly to the right side. The
        // corners then run counter-clockwise seen from there, which is the front in glTF.
        const bool reversed = dot(area, outward) < 0;
        if (reversed) std::swap(b, c);
        const vec3 normal = normalize(reversed ? -area : area);
        triangles.push_back({{{a, normal, paint}, {b, normal, paint}, {c, normal, paint}}});
    }
}

void Model::AddHull(const std::vector<vec2>& profile, const std::vector<Section>& sections) {
    const auto outlineOf = [&](const Section& section) {
        Outline outline;
        for (vec2 point : profile) outline.emplace_back(section.centre + point * section.size, section.z);
        return outline;
    };
    for (size_t s = 1; s < sections.size(); ++s) {
        const Outline back = outlineOf(sections[s - 1]), front = outlineOf(sections[s]);
        for (size_t i = 0; i < profile.size(); ++i) {
            // Profiles run counter-clockwise, so the corners' order tells the outside, also in a hollow.
            const size_t next = (i + 1) % profile.size();
            // These are the face's diagonals; unlike a single edge, they stay usable when one end
            // shrinks to a point.
            const vec3 outward = cross(front[next] - back[i], front[i] - back[next]);
            AddFace({back[i], back[next], front[next], front[i]}, outward, sections[s - 1].paint);
        }
    }
    // The ends face -z and +z whatever the order of the sections between them; an end of size 0
    // adds nothing.
    AddFace(outlineOf(sections.front()), {0, 0, -1}, sections.front().paint);
    AddFace(outlineOf(sections.back()), {0, 0, 1}, sections.back().paint);
}

void Model::AddBox(vec3 centre, vec3 size, Paint paint) {
    const vec3 half = size / 2.0f;
    AddHull({{1, 1}, {-1, 1}, {-1, -1}, {1, -1}},
            {{centre.z - half.z, half, paint, centre}, {centre.z + half.z, half, paint, centre}});
}

void Model::AddPlate(const Outline& outline, vec3 thickness, Paint paint, Paint edgePaint) {
    // `thickness` goes to both sides, so the plate is twice that thick.
    const Outline top = Shifted(outline, thickness), bottom = Shifted(outline, -thickness);
    AddFace(top, thickness, paint);
    AddFace(bottom, -thickness, paint);
    for (size_t i = 0; i < outline.size(); ++i) {
        const size_t next = (i + 1) % outline.size();
        AddFace({top[i], top[next], bottom[next], bottom[i]}, outline[i] - Middle(outline), edgePaint);
    }
}

void Model::AddBlade(const Outline& outline, vec3 thickness, Paint paint) {
    for (size_t i = 0; i < outline.size(); ++i) {
        // Both sides rise from the outline to a point over the middle, so the blade is thickest
        // there and sharp at its edges.
        for (vec3 side : {thickness, -thickness}) {
            AddFace({outline[i], outline[(i + 1) % outline.size()], Middle(outline) + side}, side, paint);
        }
    }
}

void Model::AddPanel(vec3 centre, vec3 across, vec3 up, Paint paint) {
    // One-sided: it faces cross(across, up), so across along z and up along x looks toward +y.
    AddFace({centre - across - up, centre + across - up, centre + across + up, centre - across + up}, cross(across, up),
            paint);
}

void Model::Add(const Model& part, const glm::mat4& placement) {
    // Under uneven scaling the plain matrix would tilt normals off their faces; the inverse
    // transpose keeps them perpendicular.
    const glm::mat3 normalPlacement = transpose(inverse(glm::mat3(placement)));
    // `part` must be another model, because pushing into `triangles` while walking over it would
    // invalidate the loop.
    for (Triangle triangle : part.triangles) {
        for (Vertex& vertex : triangle) {
            vertex.position = placement * vec4(vertex.position, 1);
            vertex.normal = normalize(normalPlacement * vertex.normal);
        }
        // Mirroring turns the corners' order round, and swapping two restores it.
        if (determinant(placement) < 0) std::swap(triangle[1], triangle[2]);
        triangles.push_back(triangle);
    }
}

void Model::AddPair(const Model& part) {
    Add(part);
    Add(part, Scaled({-1, 1, 1}));
}

void Model::Save(const std::string& path, size_t triangleBudget, const Model* farView) const {
    // Only this model is counted, not `farView`.
    if (triangles.size() > triangleBudget) {
        throw std::runtime_error(fmt::format("{} has {} triangles; {} fit", path, triangles.size(), triangleBudget));
    }
    tinygltf::Model file;
    file.asset.version = "2.0";
    file.asset.generator = "vexarion-art";
    file.buffers.emplace_back();
    // Each view gets a mesh, a node and a scene of its own with the same index: 0 for this model,
    // 1 for the far view.
    for (const Model* view : {this, farView}) {
        if (!view) continue;
        const int index = static_cast<int>(file.meshes.size());
        file.meshes.emplace_back().primitives = {AddPrimitive(file, view->triangles)};
        file.nodes.emplace_back().mesh = index;
        file.scenes.emplace_back().nodes = {index};
    }
    file.defaultScene = 0;
    if (!tinygltf::TinyGLTF().WriteGltfSceneToFile(&file, path + ".glb", true, true, false, true)) {
        throw std::runtime_error("Cannot write " + path + ".glb");
    }
}

void SaveNearAndFar(const std::function<Model(Detail)>& build, const std::string& path, size_t triangleBudget) {
    const Model far = build(Detail::Far);
    build(Detail::Near).Save(path, triangleBudget, &far);
}

std::vector<vec2> RoundProfile(int sides) {
    std::vector<vec2> profile;
    for (int i = 0; i < sides; ++i) {
        // The half step puts a flat side on top: with 8 sides the corners beside it are at 67.5
        // and 112.5 degrees.
        const float angle = Pi / 2 + Tau * (i + 0.5f) / sides;
        profile.emplace_back(std::cos(angle), std::sin(angle));
    }
    return profile;
}

glm::mat4 Moved(vec3 offset) { return translate(glm::mat4(1), offset); }
glm::mat4 Turned(float degrees, vec3 axis) { return rotate(glm::mat4(1), glm::radians(degrees), axis); }
glm::mat4 Scaled(vec3 factors) { return scale(glm::mat4(1), factors); }
