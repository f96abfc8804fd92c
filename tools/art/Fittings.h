#pragma once

// The paints and parts that the satellite, the carrier and the stations share, so that they look like one fleet.

#include "Model.h"

constexpr Paint Plating = Matte(0xd4d9e2);
constexpr Paint Steel = Matte(0x8a93a6);
constexpr Paint DarkSteel = Matte(0x3c4356);
constexpr Paint Marking = Matte(0xe88a30);
constexpr Paint Foil = Glowing(0xe8b850, 0.15f);
constexpr Paint CoolLight = Glowing(0x70dcff);
constexpr Paint WarmLight = Glowing(0xffdc98);
constexpr Paint Beacon = Glowing(0xff5040);

constexpr vec3 AxisX(1, 0, 0), AxisY(0, 1, 0), AxisZ(0, 0, 1);

// A rectangle with its corners cut, as a hull profile.
inline const std::vector<vec2> Chamfered = {{1, -0.5f}, {1, 0.5f},   {0.6f, 1},   {-0.6f, 1},
                                            {-1, 0.5f}, {-1, -0.5f}, {-0.6f, -1}, {0.6f, -1}};

// A flat grid of square solar cells that reaches from the origin along +x.
Model SolarWing(int columns, int rows, float cellSize);
// A dish of radius 1 that faces +z.
Model Dish();
// A row of windows of half-size `across` by `up`, some of them dark.
void AddWindows(Model& model, vec3 first, vec3 last, int count, vec3 across, vec3 up, float litShare);
