#pragma once

#include "Shading.h"

// Three repeatable random numbers from 0 to 1 for a lattice point.
vec3 Hash(glm::ivec3 point);
inline vec3 Hash(int index, int seed) { return Hash({index, seed, 0}); }

// A repeatable random direction.
vec3 RandomDirection(int index, int seed);

// Smooth noise with features about 1 apart, within -1 to 1.
float Noise(vec3 point, int seed);

// Layers of ever finer noise, mostly within -0.5 to 0.5. `roughness` is each layer's strength relative to the last.
float Fractal(vec3 point, int seed, int octaves, float roughness = 0.5f);

// Sharp crests, like mountain chains or filaments, from 0 to 1.
float Ridges(vec3 point, int seed, int octaves);

// Pushes a point about by noise, which turns blobs into swirls.
vec3 Warp(vec3 point, int seed, float strength, int octaves = 3);

// The nearest of a scatter of sites, one in each unit cube.
struct Cell {
    vec3 offset;     // from the site to the point
    float distance;  // to the site
    float edge;      // to the border with the next nearest site
    vec3 random;     // the same all over the cell
};
Cell NearestCell(vec3 point, int seed);
