/*
 * Reads a binary glTF file into one MeshData per scene. LoadGltf has tinygltf parse the file, then
 * walks the node tree of each scene: AddNode multiplies the poses on the way down, and
 * AddPrimitive appends the posed vertices and their indices to that scene's mesh. The helpers
 * report bad data by throwing, and LoadGltf turns what they throw into an empty result and a
 * message.
 */
#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <stdexcept>

#include "engine/render/MeshData.h"

namespace {

// The walk recurses, so nodes that form a circle would otherwise exhaust the stack. Roots have
// depth 0; a tree of more than 65 levels is refused as well, circle or not.
constexpr int MaxNodeDepth = 64;

template <class Number>
double ReadNumber(const unsigned char* bytes, bool normalized) {
    Number number;
    // Copied rather than cast, since the bytes need not be aligned for the type.
    std::memcpy(&number, bytes, sizeof number);
    // A normalized integer becomes a fraction of its type's largest value: 51 as an unsigned byte
    // gives 51 / 255 = 0.2.
    return normalized ? static_cast<double>(number) / std::numeric_limits<Number>::max() : number;
}

double ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>(bytes, false);
        default: throw std::runtime_error("an accessor has an unknown number type");
    }
}

// An accessor's elements; the components it lacks are 1.
std::vector<glm::dvec4> ReadAccessor(const tinygltf::Model& model, int index) {
    const tinygltf::Accessor& accessor = model.accessors.at(index);
    // An accessor without a buffer view has -1 here, which at() rejects by throwing like other bad
    // indices.
    const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
    const std::vector<unsigned char>& bytes = model.buffers.at(view.buffer).data;
    // An element holds four numbers, so of a matrix only the first four are read.
    const int components = std::min(tinygltf::GetNumComponentsInType(accessor.type), 4);
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int stride = accessor.ByteStride(view);
    if (stride <= 0) throw std::runtime_error("an accessor has no valid stride");

    std::vector<glm::dvec4> elements;
    for (std::size_t i = 0, at = view.byteOffset + accessor.byteOffset; i < accessor.count; ++i, at += stride) {
        // The first test keeps the unsigned subtraction from wrapping. In a buffer of 100 bytes,
        // three floats at 88 just fit, and at 92 they throw. Nothing is reserved for the file's
        // count, so a false one ends here before it costs much memory.
        if (at > bytes.size() || bytes.size() - at < static_cast<std::size_t>(components) * size) {
            throw std::runtime_error("an accessor reaches beyond its buffer");
        }
        // The 1 is needed as the w of a position, or the pose would not move it, and makes a
        // colour without alpha opaque.
        glm::dvec4& element = elements.emplace_back(1.0);
        for (int c = 0; c < components; ++c) element[c] = ReadNumber(&bytes[at + c * size], accessor);
    }
    return elements;
}

void AddPrimitive(MeshData& mesh, const tinygltf::Model& model, const tinygltf::Primitive& primitive,
                  const glm::dmat4& pose) {
    // Points, lines, strips and fans are left out without an error.
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) return;

    const auto attribute = [&](const char* name) {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::vector<glm::dvec4>() : ReadAccessor(model, found->second);
    };
    const auto positions = attribute("POSITION");
    const auto normals = attribute("NORMAL");
    const auto uvs = attribute("TEXCOORD_0");
    const auto colors = attribute("COLOR_0");
    // The inverse transpose keeps normals upright on their faces under uneven scaling. Stretched
    // by 2 along x, a slope along (1, -1, 0) runs along (2, -1, 0), and its normal (1, 1, 0)
    // becomes (0.5, 1, 0), still at a right angle.
    const glm::dmat3 normalPose = glm::transpose(glm::inverse(glm::dmat3(pose)));

    // Indices count from the primitive's own first vertex. After 24 vertices of earlier
    // primitives, its index 2 becomes 26.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Positions decide how many vertices there are. Where the normals are missing or run out,
        // a vertex keeps one that points up.
        MeshVertex& vertex = mesh.vertices.emplace_back(MeshVertex{Vec3(pose * positions[i]), {0, 1, 0}});
        if (i < normals.size()) vertex.normal = glm::normalize(normalPose * glm::dvec3(normals[i]));
        if (i < uvs.size()) vertex.uv = uvs[i];
        if (i < colors.size()) {
            const Vec4 color = colors[i];
            vertex.color = {color.x, color.y, color.z, color.w};
        }
    }

    // Without indices, each three vertices in turn are a triangle.
    if (primitive.indices < 0) {
        for (std::uint32_t i = 0; i < positions.size(); ++i) mesh.indices.push_back(first + i);
        return;
    }
    for (const glm::dvec4& index : ReadAccessor(model, primitive.indices)) {
        // Tested before the cast and against this primitive's vertices alone, so that an index
        // cannot reach into another primitive.
        if (index.x < 0 || index.x >= positions.size()) throw std::runtime_error("an index names no vertex");
        mesh.indices.push_back(first + static_cast<std::uint32_t>(index.x));
    }
}

glm::dmat4 PoseOf(const tinygltf::Node& node) {
    // Both glTF and glm store matrices by column, so the numbers are taken as they come.
    if (node.matrix.size() == 16) return glm::make_mat4(node.matrix.data());

    // Each step multiplies on the right, so a vertex is scaled first, then rotated, then moved:
    // with scale 2 and translation (1, 0, 0), the point (1, 0, 0) lands on (3, 0, 0).
    glm::dmat4 pose(1.0);
    if (node.translation.size() == 3) pose = glm::translate(pose, glm::make_vec3(node.translation.data()));
    // The file puts w last, while glm's constructor takes it first.
    if (const auto& q = node.rotation; q.size() == 4) pose *= glm::mat4_cast(glm::dquat(q[3], q[0], q[1], q[2]));
    if (node.scale.size() == 3) pose = glm::scale(pose, glm::make_vec3(node.scale.data()));
    return pose;
}

void AddNode(MeshData& mesh, const tinygltf::Model& model, int index, const glm::dmat4& parentPose, int depth) {
    if (depth > MaxNodeDepth) throw std::runtime_error("a node contains itself");

    const tinygltf::Node& node = model.nodes.at(index);
    const glm::dmat4 pose = parentPose * PoseOf(node);
    if (node.mesh >= 0) {
        for (const auto& primitive : model.meshes.at(node.mesh).primitives) AddPrimitive(mesh, model, primitive, pose);
    }
    for (const int child : node.children) AddNode(mesh, model, child, pose, depth + 1);
}

}  // namespace

std::vector<MeshData> MeshData::LoadGltf(const std::string& file, std::string& error) {
    tinygltf::Model model;
    std::string warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromFile(&model, &error, &warning, file)) return {};

    // glTF's x axis points the other way. Its pictures are then ours, so the winding stays as it is.
    const glm::dmat4 toEngineAxes = glm::scale(glm::dmat4(1.0), {-1, 1, 1});
    // The default is -1 when the file names none; the first scene then stands in.
    const int defaultScene = std::max(model.defaultScene, 0);
    std::vector<int> scenes = {defaultScene};
    // Three scenes with 1 as the default are read in the order 1, 0, 2.
    for (int scene = 0; scene < std::ssize(model.scenes); ++scene) {
        if (scene != defaultScene) scenes.push_back(scene);
    }
    std::vector<MeshData> meshes;
    try {
        for (const int scene : scenes) {
            MeshData& mesh = meshes.emplace_back();
            // A file without scenes still has scene 0 in the list, so it throws here and is
            // reported.
            for (const int node : model.scenes.at(scene).nodes) AddNode(mesh, model, node, toEngineAxes, 0);
        }
    } catch (const std::exception& problem) {
        error = problem.what();
        // One bad scene discards those already read.
        return {};
    }
    return meshes;
}
