#pragma once

#include "Image.h"
#include "Model.h"
#include "Planets.h"
#include "Skies.h"

// Composes a square illustration from the game's own skies, planets and models. It is seen without perspective:
// x runs right and y up, both from -1 to 1, and z toward the viewer. Draw solids first and lights last.
class Stage {
public:
    struct Globe {
        World world;
        vec3 centre;
        float radius;
        uint32_t atmosphere;
        float (*clouds)(vec3) = nullptr;
        float spinDegrees = 0;
    };

    explicit Stage(int size) : size(size), picture(size * 2, size * 2), depths(size * size * 4, -INFINITY) {}

    void DrawSky(const Nebula& nebula, vec3 forward);
    void DrawGlobe(const Globe& globe);
    void DrawRing(const Globe& globe, int number, vec3 axis);
    void DrawModel(const Model& model, const glm::mat4& placement, vec3 tint = vec3(1));
    // A line of light that brightens from `from` to `to`.
    void DrawTrail(vec3 from, vec3 to, float width, vec3 colour);
    void DrawGlow(vec3 centre, float radius, vec3 colour);

    // The picture at its final size, with a little bloom.
    Image Finish() const;

private:
    // Visits the pixels in a rectangle of the stage.
    void Shade(vec2 low, vec2 high, const std::function<void(vec2 point, vec3& colour, float& depth)>& shader);

    int size;
    Image picture;  // twice the size, for smooth edges
    std::vector<float> depths;
};
