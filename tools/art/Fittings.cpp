/*
 * Builds the shared parts from the model's boxes, hulls and panels; solar cells and windows take
 * their colours from Hash.
 */
#include "Fittings.h"

#include "Noise.h"

Model SolarWing(int columns, int rows, float cellSize) {
    const float thickness = 0.06f * cellSize, half = 0.44f * cellSize;
    Model wing;
    wing.AddBox({columns * cellSize / 2, 0, 0}, {(columns + 0.1f) * cellSize, thickness, (rows + 0.1f) * cellSize},
                Steel);
    for (int cell = 0; cell < columns * rows; ++cell) {
        const int column = cell / rows;
        const vec3 centre = vec3(column + 0.5f, 0, cell % rows - (rows - 1) / 2.0f) * cellSize;
        const Paint paint = mix(Glowing(0x18348c, 0.3f), Glowing(0x2c64d0, 0.4f), Hash(cell, columns).x);
        // Negating one edge along with the height turns the lower panel to face down.
        for (float side : {1, -1})
            wing.AddPanel(centre + AxisY * thickness * side, AxisZ * half * side, AxisX * half, paint);
    }
    return wing;
}

Model Dish() {
    Model dish;
    // The second ring lies ahead of the third, which folds the hull back into a hollow bowl around
    // a thin spike.
    dish.AddHull(RoundProfile(10),
                 {{-0.1f, {0, 0}, Steel}, {0.35f, {1, 1}, Plating}, {0.1f, {0.1f, 0.1f}, CoolLight}, {0.9f, {0, 0}}});
    return dish;
}

void AddWindows(Model& model, vec3 first, vec3 last, int count, vec3 across, vec3 up, float litShare) {
    for (int window = 0; window < count; ++window) {
        const vec3 random = Hash(window, model.triangles.size());
        const Paint paint = random.x > litShare ? Matte(0x141a28) : random.y < 0.8f ? WarmLight : CoolLight;
        // `count` must be at least 2, since the row is divided into count - 1 gaps.
        model.AddPanel(mix(first, last, window / (count - 1.0f)), across, up, paint);
    }
}
