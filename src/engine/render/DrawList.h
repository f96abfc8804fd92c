#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

class Material;
class Mesh;
class PropertyBlock;
class Texture;

// A corner of geometry that is made anew for each frame.
struct Vertex {
    Vec3 position;  // in the world; on the screen, in pixels from the bottom left
    Vec2 uv;        // (0, 0) is a texture's top left corner
    Color color;
    Vec4 shape;  // `aShape` and `aExtra` in the shader, for it to use as it likes
    Vec4 extra;
};

// How something looks. What it points to must live until the frame is drawn.
struct DrawStyle {
    const Material* material = nullptr;
    const PropertyBlock* properties = nullptr;  // laid over the material's values
    const Texture* texture = nullptr;           // laid over "_MainTex"
    int sortingOrder = 0;                       // within a material queue, higher draws later
    std::optional<Color> color;                 // laid over the main colour
};

// Where a camera stands, and what it sees.
struct DrawView {
    Vec3 position;
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    Mat4 viewProjection{1};
    float pixelSize = 0;  // the width in the world of one pixel, one unit in front of the camera
};

// Collects what one camera sees, or what lies on the screen, and turns it into few draw calls: whatever looks alike
// but for its main colour is drawn together. In the world, things are ordered by their material's queue, then by
// sorting order, and those that blend by alpha from far to near. On the screen they keep the order they came in.
// It holds no graphics resources, and keeps its memory from frame to frame.
class DrawList {
public:
    const DrawView& View() const { return view; }
    // False when no part of the sphere can be seen.
    bool IsVisible(Vec3 centre, float radius) const;

    void AddMesh(const DrawStyle& style, const Mesh& mesh, const Mat4& pose);

    // These return vertices to fill in, valid until the next call. `sortPoint` stands for them all in the ordering.
    // Four for each quad, going around it.
    std::span<Vertex> AddQuads(const DrawStyle& style, Vec3 sortPoint, int count);
    // Two for each cross-section of a ribbon.
    std::span<Vertex> AddStrip(const DrawStyle& style, Vec3 sortPoint, int pairs);
    // Three for each triangle.
    std::span<Vertex> AddTriangles(const DrawStyle& style, Vec3 sortPoint, int count);

    // The rest is for whoever draws the list.

    struct Instance {
        Vec4 poseRows[3];
        Color tint;
    };
    // One draw call: a range of Instances() when it has a mesh, else a range of Indices().
    struct Batch {
        DrawStyle style;
        const Mesh* mesh = nullptr;
        std::uint64_t key = 0;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };
    enum class Order { Sorted, AsAdded };

    void Begin(const DrawView& view, Order order);
    void Finish();

    std::span<const Batch> Batches() const { return batches; }
    std::span<const Instance> Instances() const { return instances; }
    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }

private:
    enum class Shape { Mesh, Quads, Strip, Triangles };
    struct Item {
        DrawStyle style;
        const Mesh* mesh = nullptr;
        Shape shape = Shape::Mesh;
        std::uint32_t first = 0;  // of `poses` for a mesh, else of `vertices`
        std::uint32_t count = 0;
    };
    struct Place {
        std::uint64_t rank;
        std::uint64_t group;  // brings together what looks alike, where the order is free
        std::uint32_t item;
        std::uint64_t key;
    };

    std::span<Vertex> AddVertices(const DrawStyle& style, Vec3 sortPoint, Shape shape, int count);
    void AddItem(const Item& item, Vec3 sortPoint);
    void AppendInstance(const Item& item);
    void AppendIndices(const Item& item);

    DrawView view;
    Order order = Order::Sorted;
    Vec4 sides[4];  // the planes that bound the view, facing inwards
    std::vector<Item> items;
    std::vector<Place> places;
    std::vector<Mat4> poses;
    std::vector<Batch> batches;
    std::vector<Instance> instances;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};
