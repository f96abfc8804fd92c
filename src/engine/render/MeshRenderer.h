#pragma once

#include <memory>

#include "engine/render/Renderer.h"

class Mesh;

// Shows a mesh at its object's pose. All that share the mesh and look alike but for their main colour are one draw.
class MeshRenderer final : public Renderer {
public:
    void Declare(Fields& fields) override;
    void Submit(DrawList& list) override;

    void SetMesh(std::shared_ptr<::Mesh> value) { mesh = std::move(value); }

private:
    std::shared_ptr<::Mesh> mesh;
};
