#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/render/gl/RenderTarget.h"

class Painter;
class Shader;

// Turns the drawn world into the picture on the screen: bloom, smoothed edges, and the scaling up.
class PostProcess {
public:
    explicit PostProcess(Painter& painter) : painter(painter) {}

    // Leaves a target of its own bound.
    void MakeBloom(const RenderTarget& world);
    // Draws into the bound target. A `bloomIntensity` above 0 needs MakeBloom first.
    void Compose(const RenderTarget& world, float bloomIntensity, bool smoothEdges);

private:
    void Filter(const Shader& shader, const RenderTarget& source, Vec2 texel);

    Painter& painter;
    RenderTarget bloom;
    RenderTarget halfBlurred;
    PropertyBlock values;
};
