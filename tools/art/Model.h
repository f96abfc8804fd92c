#pragma once

#include <array>
#include <functional>
#include <glm/mat4x4.hpp>
#include <string>
#include <vector>

#include "Shading.h"

// A surface's colour, with how much it glows in place of alpha: 0 is lit by the scene, 1 shines by itself.
using Paint = vec4;
constexpr Paint Matte(uint32_t colour) { return {Rgb(colour), 0}; }
constexpr Paint Glowing(uint32_t colour, float glow = 1) { return {Rgb(colour), glow}; }

using Outline = std::vector<vec3>;

// What is numerous on the screen comes with a far view too, drawn while it is small.
enum class Detail { Near, Far };

// A triangle mesh with vertex colours: right-handed, +y up, +z forward, front faces counter-clockwise.
class Model {
public:
    struct Vertex {
        vec3 position;
        vec3 normal;
        Paint paint;
        bool operator==(const Vertex&) const = default;
    };
    using Triangle = std::array<Vertex, 3>;

    // One cross-section of a hull; `paint` covers the stretch from here to the next section.
    struct Section {
        float z;
        vec2 size;  // half the width and height; 0 makes a point
        Paint paint;
        vec2 centre = {0, 0};
    };

    // A flat, convex polygon whose front is the side that `outward` points from.
    void AddFace(const Outline& corners, vec3 outward, Paint paint);
    // A closed solid that runs along z through the sections. `profile` is its shape, within -1 to 1.
    void AddHull(const std::vector<vec2>& profile, const std::vector<Section>& sections);
    void AddBox(vec3 centre, vec3 size, Paint paint);
    // A flat, convex outline thickened by `thickness` to either side.
    void AddPlate(const Outline& outline, vec3 thickness, Paint paint, Paint edgePaint);
    // A sharp-edged plate, the cheapest solid: the outline joined to a peak on either side of its middle.
    void AddBlade(const Outline& outline, vec3 thickness, Paint paint);
    // A one-sided rectangle, for windows and markings. It faces along cross(across, up), which are half its sides.
    void AddPanel(vec3 centre, vec3 across, vec3 up, Paint paint);

    void Add(const Model& part, const glm::mat4& placement = glm::mat4(1));
    // Adds the part and its mirror image across x = 0.
    void AddPair(const Model& part);

    // Writes binary glTF, adding the extension. Throws when the model has more triangles than its budget. A far view
    // goes into a second scene, which the game draws while the model is small on the screen.
    void Save(const std::string& path, size_t triangleBudget, const Model* farView = nullptr) const;

    std::vector<Triangle> triangles;
};

// Writes what `build` makes near, with what it makes from afar as the far view.
void SaveNearAndFar(const std::function<Model(Detail)>& build, const std::string& path, size_t triangleBudget);

// A regular polygon with a flat top, as a hull profile.
std::vector<vec2> RoundProfile(int sides);

glm::mat4 Moved(vec3 offset);
glm::mat4 Turned(float degrees, vec3 axis);
glm::mat4 Scaled(vec3 factors);
