/*
 * Draws one quad around the object's position, sized by its scale and turned along its own axes or
 * the camera's, unless it is out of view.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/Texture.h"

void SpriteRenderer::Declare(Fields& fields) {
    Renderer::Declare(fields);
    fields.Optional("sprite", sprite);
    fields.Add("color", color);
    fields.Add("size", size);
    fields.Add("facesCamera", facesCamera);
}

void SpriteRenderer::Submit(DrawList& list) {
    const Mat4& pose = Object()->LocalToWorld();
    const Vec3 centre = pose[3];
    const Vec3 right = (facesCamera ? list.View().right * glm::length(pose[0]) : Vec3(pose[0])) * (size.x / 2);
    const Vec3 up = (facesCamera ? list.View().up * glm::length(pose[1]) : Vec3(pose[1])) * (size.y / 2);
    // The two half sides added are never less than the half diagonal: a 2 by 2 sprite gets a
    // radius of 2, against 1.41.
    if (!list.IsVisible(centre, glm::length(right) + glm::length(up))) return;

    DrawStyle style = Style();
    style.texture = sprite.get();
    const ::Color tint = Properties().FindMainColor() ? ::Color::White : color;
    const std::span<Vertex> corners = list.AddQuads(style, centre, 1);
    // The corners run counterclockwise from the top left, and v is 0 at the top.
    corners[0] = {centre - right + up, {0, 0}, tint};
    corners[1] = {centre - right - up, {0, 1}, tint};
    corners[2] = {centre + right - up, {1, 1}, tint};
    corners[3] = {centre + right + up, {1, 0}, tint};
}
