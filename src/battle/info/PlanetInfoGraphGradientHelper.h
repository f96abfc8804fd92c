#pragma once

#include <span>

#include "engine/core/Gradient.h"

// The colours along a planet's ring, from its top clockwise. They have sharp edges: a key holds up to its own time.
class PlanetInfoGraphGradientHelper {
public:
    static Gradient CreateSingleColorGradient(Color mainColor, float alpha) {
        return Sharp().AddColor(1, mainColor).AddAlpha(1, alpha);
    }

    static Gradient CreateGradientForAttack(std::span<const Gradient::ColorKey> colorKeys) {
        Gradient gradient = Sharp();
        for (const Gradient::ColorKey& key : colorKeys) gradient.AddColor(key.time, key.value);
        return gradient;
    }

    // Two arcs that reach `colorPos` down from the top on either side, and so meet at 0.5.
    static Gradient CreateGradientForColonization(Color colonizerCol, float colorPos) {
        return Sharp().AddColor(1, colonizerCol).AddAlpha(colorPos, 1).AddAlpha(1 - colorPos, 0).AddAlpha(1, 1);
    }

private:
    static Gradient Sharp() { return Gradient(Gradient::Mode::Fixed); }
};
