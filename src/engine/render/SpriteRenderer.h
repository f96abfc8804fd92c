#pragma once

#include <memory>

#include "engine/render/Renderer.h"

// Shows a picture on a rectangle centred in its object's xy plane, or turned to each camera. A main colour among its
// properties takes the place of its own colour. Without a sprite it shows the material's texture.
class SpriteRenderer final : public Renderer {
public:
    void Declare(Fields& fields) override;
    void Submit(DrawList& list) override;

    const std::shared_ptr<Texture>& Sprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Texture> value) { sprite = std::move(value); }
    ::Color Color() const { return color; }

private:
    const char* DefaultMaterialPath() const override { return "materials/Sprite.yaml"; }

    std::shared_ptr<Texture> sprite;
    ::Color color;
    Vec2 size{1, 1};
    bool facesCamera = false;
};
