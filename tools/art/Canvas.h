#pragma once

#include <cairo.h>

#include <memory>

#include "Image.h"

// A transparent surface to draw on with Cairo. It converts to `cairo_t*` for the calls that it does not wrap.
class Canvas {
public:
    Canvas(int width, int height);

    operator cairo_t*() const { return context.get(); }

    void UseColour(uint32_t colour, float opacity = 1);
    void UseGradient(vec2 from, vec2 to, std::initializer_list<uint32_t> colours);
    void AddLines(std::initializer_list<vec2> points);
    void AddEllipse(vec2 centre, vec2 radii, float tilt, float fromAngle = 0, float toAngle = Tau);
    void Stroke(float width);
    // Clears what the current path would cover if stroked, and keeps the path.
    void EraseAround(float width);
    // `font` is a Pango description such as "Jura Bold 40px".
    void Write(const std::string& text, const std::string& font, vec2 centre, float letterSpacing = 0);

    // The drawing, over a halo of the given colour.
    Image WithGlow(vec4 colour, float radius) const;

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};
