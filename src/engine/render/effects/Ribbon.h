#pragma once

#include <span>

#include "engine/render/DrawList.h"

// Fills in the vertices of a strip, one cross-section after another. The texture's u runs along it.
class Ribbon {
public:
    // It turns its face to the camera, unless it is given a `normal` to lie flat against.
    Ribbon(const DrawView& view, std::span<Vertex> vertices, Vec3 normal = Vec3(0))
        : view(view), next(vertices.data()), normal(normal), side(view.up) {}

    void Add(Vec3 centre, Vec3 along, float width, Color color, float u) {
        const Vec3 toCamera = view.position - centre;
        // Where it has no direction, or is seen end-on, it keeps the side it had.
        const Vec3 across = glm::cross(along, normal == Vec3(0) ? toCamera : normal);
        if (const float square = Math::SqrLength(across); square > 1e-20f) side = across / std::sqrt(square);

        // A ribbon thinner than this would fall between the pixels and flicker, so it fades instead.
        constexpr float MinPixels = 2;
        if (const float thinnest = -glm::dot(toCamera, view.forward) * view.pixelSize * MinPixels; width < thinnest) {
            color.a *= width / thinnest;
            width = thinnest;
        }

        const Vec3 offset = side * (width / 2);
        *next++ = {centre + offset, {u, 0}, color};
        *next++ = {centre - offset, {u, 1}, color};
    }

private:
    const DrawView& view;
    Vertex* next;
    Vec3 normal;
    Vec3 side;
};
