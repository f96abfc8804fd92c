#pragma once

#include "Image.h"

// What a planet is like at one place.
struct Ground {
    vec3 colour;
    float height = 0;  // in planet radii; only its slope shows
    vec3 emission = vec3(0);
};

// Each takes a point on the unit sphere, so the maps have no seam and no pinched poles.
using World = Ground (*)(vec3 point);
Ground TemperateWorld(vec3 point);
Ground DesertWorld(vec3 point);
Ground MoonWorld(vec3 point);
Ground CrystalWorld(vec3 point);
Ground FireWorld(vec3 point);
Ground CityWorld(vec3 point);
Ground ArmouredWorld(vec3 point);
Ground HiveWorld(vec3 point);
Ground StormWorld(vec3 point);
Ground DeadWorld(vec3 point);

// How thick the cloud is over a point on the unit sphere, from 0 to 1.
float WeatherClouds(vec3 point);
float BandedClouds(vec3 point);
float HazeClouds(vec3 point);

// Equirectangular maps with north at the top.
struct PlanetMaps {
    static constexpr int UsualWidth = 1024;

    explicit PlanetMaps(World world, int width = UsualWidth);

    Image albedo;  // with the relief shaded in
    Image emission;
};
vec2 MapPosition(vec3 point);

// A ring's colour and opacity from its inner edge (0) to its outer edge (1); `number` counts from 1.
vec4 RingColour(int number, float across);
