#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/TextBlock.h"

// Text in the world, in its object's xy plane and read looking along +z. `align` and `verticalAlign` say which part of
// it stands at the object's position. Its fields are those of Renderer and TextBlock, and:
//
//     color       multiplied by the "_Color" of the renderer's property block
//     pointSize   world units for each unit of font size: at 0.01, size 330 has an em of 3.3
//     material    materials/ui/World.yaml unless given; materials/ui/WorldOnTop.yaml shows through what is in front
class Text3D final : public Renderer, public TextBlock {
public:
    void Declare(Fields& fields) override;
    void Submit(DrawList& list) override;

    void SetColor(::Color value) { color = value; }

private:
    const char* DefaultMaterialPath() const override { return "materials/ui/World.yaml"; }

    ::Color color;
    float pointSize = 0.01f;
};
