#pragma once

#include "Shading.h"

// A sky of glowing gas, dark dust and stars. The gas gathers along a belt that is tilted well below the horizon on
// one side, and in banks under the battlefield, where the camera mostly looks.
struct Nebula {
    int seed;
    uint32_t space, thinGas, thickGas, core, accent;

    // The displayed colour. `pixelAngle` keeps stars about a pixel wide.
    vec3 Colour(vec3 direction, float pixelAngle) const;
};

constexpr Nebula BlueNebula{3, 0x04081a, 0x142c90, 0x1c80d8, 0x9cf0ff, 0x7030c0};
constexpr Nebula YellowNebula{17, 0x080818, 0x68301c, 0xf8a018, 0xfff098, 0x14589c};
constexpr Nebula PinkNebula{42, 0x0c0616, 0x64165c, 0xd83c80, 0xffc8b8, 0x2c48b8};
constexpr Nebula PurpleNebula{71, 0x07051a, 0x301888, 0x8440e0, 0xe0c0ff, 0x1090a8};
