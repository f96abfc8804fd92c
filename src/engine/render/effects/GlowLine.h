#pragma once

#include "engine/render/Renderer.h"

// A straight beam of light with round ends, which looks solid from every side, also end-on. In content:
//
//     GlowLine: {start: [0, 0, 0], end: [0, 0, 10], width: 1, color: "#40c8ff"}
//
// The ends are in the object's space; the width includes the halo and scales with the object.
class GlowLine final : public Renderer {
public:
    void Declare(Fields& fields) override;
    void Submit(DrawList& list) override;

    Vec3 StartPoint() const { return start; }
    void SetStart(Vec3 value) { start = value; }
    Vec3 EndPoint() const { return end; }
    void SetEnd(Vec3 value) { end = value; }
    float Width() const { return width; }
    void SetWidth(float value) { width = value; }
    void SetColor(::Color value) { color = value; }

private:
    const char* DefaultMaterialPath() const override { return "materials/effects/GlowLine.yaml"; }

    Vec3 start{0};
    Vec3 end = Axis::Forward;
    float width = 1;
    ::Color color;
};
