#pragma once

#include <vector>

#include "engine/core/Gradient.h"
#include "engine/render/Renderer.h"

// A ribbon through a list of positions. To scroll its texture, move the main texture offset of its material. In
// content, with the defaults:
//
//     Line:
//       material: materials/effects/Line.yaml
//       positions: []         # in the object's space, unless `worldSpace`
//       worldSpace: false
//       loop: false           # joins the last position to the first
//       width: 0.1            # scales with the object
//       gradient: "#ffffff"   # a Gradient along its length; the edges of a fixed one are sharp wherever they fall
//       flat: false           # lies in the object's xy plane, instead of facing the camera
//       textureLength: 0      # the texture repeats after this distance; 0 stretches it over the whole line
class Line final : public Renderer {
public:
    void Declare(Fields& fields) override;
    void Submit(DrawList& list) override;

    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(count); }
    Vec3 Position(int index) const { return positions.at(index); }
    void SetPosition(int index, Vec3 value) { positions.at(index) = value; }

    const ::Gradient& Gradient() const { return gradient; }
    void SetGradient(const ::Gradient& value) { gradient = value; }

private:
    const char* DefaultMaterialPath() const override { return "materials/effects/Line.yaml"; }

    std::vector<Vec3> positions;
    bool worldSpace = false;
    bool loop = false;
    float width = 0.1f;
    ::Gradient gradient;
    bool flat = false;
    float textureLength = 0;
};
