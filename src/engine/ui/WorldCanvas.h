#pragma once

#include "engine/render/Renderer.h"

// Draws the graphics on and below its object in the world, read looking along +z. The object's RectLayout gives its
// size and the object's scale turns that into world units. It takes no input.
//
//     WorldCanvas: {}       # a Renderer, with materials/ui/WorldOnTop.yaml unless it names another
class WorldCanvas final : public Renderer {
public:
    void Submit(DrawList& list) override;

private:
    void LateUpdate() override;
    const char* DefaultMaterialPath() const override { return "materials/ui/WorldOnTop.yaml"; }
};
