#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class UIPainter;

// Something drawn in its object's rectangle, under a Canvas or WorldCanvas. Later siblings lie on top.
//
//     color         white unless given; it tints and fades all that the graphic draws
//     blocksInput   true: pointers stop here, as on a panel. Objects with a PointerHandler take them anyway
class Graphic : public Component {
public:
    void Declare(Fields& fields) override;

    ::Color Color() const { return color; }
    void SetColor(::Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }
    bool BlocksInput() const { return blocksInput; }

    // `area` is in the object's own space.
    virtual void Paint(UIPainter& painter, Rect area) = 0;

private:
    ::Color color;
    bool blocksInput = false;
};
