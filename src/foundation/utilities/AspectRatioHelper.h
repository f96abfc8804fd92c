#pragma once

#include "engine/render/Camera.h"

// Tells a tablet's picture, close to 4:3, from a phone's.
class AspectRatioHelper {
public:
    // Width by height, in tenths.
    static constexpr int Aspect4by3 = 13;
    static constexpr int Aspect43by3 = 14;

    static bool IsNarrow(float aspect) { return Math::RoundToInt(aspect * 10) <= Aspect43by3; }
    static bool IsNarrow(const Camera* camera) { return IsNarrow(camera->Aspect()); }
};
