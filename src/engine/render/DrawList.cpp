/*
 * Turns what is submitted for one view into batches of instances and indices. Begin takes the view
 * and empties every list, the Add functions store an item together with a place to sort it by, and
 * Finish walks the places in order and writes the output. Items refer to poses and vertices by
 * index, since those arrays may move as they grow. Finish must run once, after the last vertex has
 * been filled in, because it tints vertices in place and appends to the output.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <glm/gtc/matrix_access.hpp>
#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace {

Color TintOf(const DrawStyle& style) {
    if (style.color) return *style.color;
    const PropertyBlock::Entry* own = style.properties ? style.properties->FindMainColor() : nullptr;
    return own ? own->AsColor() : style.material->MainColor();
}

// Neither the style's colour nor its sorting order is in the key: the colour travels with each
// instance or vertex, and the order is part of the rank.
std::uint64_t KeyOf(const DrawStyle& style, const Mesh* mesh) {
    std::uint64_t key = MixKey(style.material->BatchKey(), style.properties ? style.properties->BatchKey() : 0);
    key = MixKey(key, reinterpret_cast<std::uintptr_t>(style.texture));
    return MixKey(key, reinterpret_cast<std::uintptr_t>(mesh));
}

// Sixteen bits that order as the signed number does.
std::uint64_t RankBits(int value) { return static_cast<std::uint64_t>(std::clamp(value, -0x8000, 0x7fff) + 0x8000); }

}  // namespace

void DrawList::Begin(const DrawView& newView, Order newOrder) {
    view = newView;
    order = newOrder;
    // A point is inside when -w <= x <= w and -w <= y <= w, so w + x, w - x, w + y and w - y give
    // the four planes. Dividing by the normal's length makes the dot product in IsVisible a
    // distance in world units. Near and far are not tested.
    for (int side = 0; side < 4; ++side) {
        const Vec4 across = glm::row(view.viewProjection, side / 2) * (side % 2 == 0 ? 1.0f : -1.0f);
        const Vec4 plane = glm::row(view.viewProjection, 3) + across;
        sides[side] = plane / glm::length(Vec3(plane));
    }
    items.clear();
    places.clear();
    poses.clear();
    batches.clear();
    instances.clear();
    vertices.clear();
    indices.clear();
}

bool DrawList::IsVisible(Vec3 centre, float radius) const {
    return std::ranges::all_of(sides, [&](Vec4 side) { return glm::dot(side, Vec4(centre, 1)) >= -radius; });
}

void DrawList::AddMesh(const DrawStyle& style, const Mesh& mesh, const Mat4& pose) {
    if (!style.material) return;

    const Vec3 centre = pose[3];
    // The longest axis sets the scale, so radius 0.5 under scales 1, 2 and 3 becomes 1.5.
    const float scale = std::max({glm::length(pose[0]), glm::length(pose[1]), glm::length(pose[2])});
    const float radius = mesh.Radius() * scale;
    if (radius == 0) return;
    // A sky surrounds the camera wherever its object is.
    if (style.material->Queue() != RenderQueue::Sky && !IsVisible(centre, radius)) return;

    // Radius 1 at distance 10 with a pixel size of 0.002 covers 1 / 0.02 = 50 pixels.
    const float pixelRadius = radius / (glm::distance(centre, view.position) * view.pixelSize);
    AddItem({style, &mesh.AtPixelRadius(pixelRadius), Shape::Mesh, static_cast<std::uint32_t>(poses.size()), 1},
            centre);
    poses.push_back(pose);
}

std::span<Vertex> DrawList::AddQuads(const DrawStyle& style, Vec3 sortPoint, int count) {
    return AddVertices(style, sortPoint, Shape::Quads, count * 4);
}

std::span<Vertex> DrawList::AddStrip(const DrawStyle& style, Vec3 sortPoint, int pairs) {
    return AddVertices(style, sortPoint, Shape::Strip, pairs * 2);
}

std::span<Vertex> DrawList::AddTriangles(const DrawStyle& style, Vec3 sortPoint, int count) {
    return AddVertices(style, sortPoint, Shape::Triangles, count * 3);
}

std::span<Vertex> DrawList::AddVertices(const DrawStyle& style, Vec3 sortPoint, Shape shape, int count) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.resize(first + std::max(count, 0));
    // Fewer than three vertices form no triangle, and nothing is drawn without a material, but the
    // caller still gets its span to write to.
    if (style.material && count >= 3) {
        AddItem({style, nullptr, shape, first, static_cast<std::uint32_t>(count)}, sortPoint);
    }
    return std::span(vertices).subspan(first);
}

void DrawList::AddItem(const Item& item, Vec3 sortPoint) {
    const Material& material = *item.style.material;
    const std::uint64_t key = KeyOf(item.style, item.mesh);
    const std::uint64_t layer = RankBits(material.Queue()) << 48 | RankBits(item.style.sortingOrder) << 32;
    const auto index = static_cast<std::uint32_t>(items.size());
    if (material.DependsOnOrder()) {
        // The bits of a positive float order as it does, so their complement puts the far before the near.
        const float depth = std::max(0.0f, glm::dot(sortPoint - view.position, view.forward));
        // Depth 2 gives 0xbfffffff and depth 1 gives 0xc07fffff, so 2 draws first. Equal depths
        // keep the order of adding, as the group is zero.
        places.push_back({layer | ~std::bit_cast<std::uint32_t>(depth), 0, index, key});
    } else {
        // The low half of the rank stays zero, which puts these before blending things of the same
        // queue and sorting order.
        places.push_back({layer, key, index, key});
    }
    items.push_back(item);
}

void DrawList::Finish() {
    if (order == Order::Sorted) {
        // The item's index breaks ties, since this sort is not stable.
        std::ranges::sort(places, {}, [](const Place& place) { return std::tie(place.rank, place.group, place.item); });
    }
    for (const Place& place : places) {
        const Item& item = items[place.item];
        const auto end = [&] { return static_cast<std::uint32_t>(item.mesh ? instances.size() : indices.size()); };
        // Only neighbours merge: looks A, B, A make three batches.
        if (batches.empty() || batches.back().key != place.key) {
            batches.push_back({item.style, item.mesh, place.key, end(), 0});
        }
        if (item.mesh) {
            AppendInstance(item);
        } else {
            AppendIndices(item);
        }
        batches.back().count = end() - batches.back().first;
    }
}

void DrawList::AppendInstance(const Item& item) {
    const Mat4& pose = poses[item.first];
    instances.push_back({{glm::row(pose, 0), glm::row(pose, 1), glm::row(pose, 2)}, TintOf(item.style)});
}

void DrawList::AppendIndices(const Item& item) {
    // Loose geometry has no instances, so its vertices carry the main colour.
    if (const Color tint = TintOf(item.style); tint != Color::White) {
        for (Vertex& vertex : std::span(vertices).subspan(item.first, item.count)) vertex.color = vertex.color * tint;
    }

    const std::uint32_t end = item.first + item.count;
    switch (item.shape) {
        case Shape::Quads:
            for (auto i = item.first; i < end; i += 4)
                indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
            break;
        case Shape::Strip:
            // Three pairs are six vertices: i = 0 gives 0 1 2 and 2 1 3, i = 2 gives 2 3 4 and 4 3
            // 5, and i = 4 stops. Both triangles of a step wind the same way.
            for (auto i = item.first; i + 2 < end; i += 2) {
                indices.insert(indices.end(), {i, i + 1, i + 2, i + 2, i + 1, i + 3});
            }
            break;
        case Shape::Triangles:
            for (auto i = item.first; i < end; ++i) indices.push_back(i);
            break;
        case Shape::Mesh: break;
    }
}
