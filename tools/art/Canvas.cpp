/*
 * Draws shapes and text on a transparent surface through Cairo and turns the result into an Image.
 * The Use calls set a source that stays until the next one, the Add calls extend the current path,
 * and Stroke paints that path and clears it. Write fills its text with the same source. WithGlow
 * reads the finished pixels back and lays a blurred halo under them.
 */
#include "Canvas.h"

#include <pango/pangocairo.h>

Canvas::Canvas(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      context(cairo_create(surface.get()), cairo_destroy) {}

void Canvas::UseColour(uint32_t colour, float opacity) {
    const vec3 rgb = Rgb(colour);
    cairo_set_source_rgba(*this, rgb.r, rgb.g, rgb.b, opacity);
}

void Canvas::UseGradient(vec2 from, vec2 to, std::initializer_list<uint32_t> colours) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    double stop = 0;
    for (uint32_t colour : colours) {
        const vec3 rgb = Rgb(colour);
        // `stop` is a double, so three colours land at 0, 0.5 and 1. The spacing needs at least
        // two colours.
        cairo_pattern_add_color_stop_rgb(gradient, stop++ / (colours.size() - 1), rgb.r, rgb.g, rgb.b);
    }
    cairo_set_source(*this, gradient);
    cairo_pattern_destroy(gradient);
}

void Canvas::AddLines(std::initializer_list<vec2> points) {
    cairo_new_sub_path(*this);
    for (vec2 point : points) cairo_line_to(*this, point.x, point.y);
}

void Canvas::AddEllipse(vec2 centre, vec2 radii, float tilt, float fromAngle, float toAngle) {
    cairo_save(*this);
    cairo_translate(*this, centre.x, centre.y);
    cairo_rotate(*this, tilt);
    cairo_scale(*this, radii.x, radii.y);
    cairo_new_sub_path(*this);
    cairo_arc(*this, 0, 0, 1, fromAngle, toAngle);
    // The path keeps its transformed points, while undoing the scale here lets a later stroke have
    // an even width. Neither radius may be 0, as Cairo rejects a scale that cannot be inverted.
    cairo_restore(*this);
}

void Canvas::Stroke(float width) {
    cairo_set_line_width(*this, width);
    cairo_stroke(*this);
}

void Canvas::EraseAround(float width) {
    cairo_save(*this);
    cairo_set_operator(*this, CAIRO_OPERATOR_CLEAR);
    cairo_set_line_width(*this, width);
    cairo_stroke_preserve(*this);
    cairo_restore(*this);
}

void Canvas::Write(const std::string& text, const std::string& font, vec2 centre, float letterSpacing) {
    PangoLayout* layout = pango_cairo_create_layout(*this);
    const std::string attributes = "0 -1 font-desc \"" + font + "\", 0 -1 letter-spacing " +
                                   std::to_string(pango_units_from_double(letterSpacing));
    PangoAttrList* style = pango_attr_list_from_string(attributes.c_str());
    pango_layout_set_attributes(layout, style);
    pango_attr_list_unref(style);
    pango_layout_set_text(layout, text.c_str(), -1);

    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    // Centres the visible ink: for centre 100, ink.x 2 and width 40 the origin is 78, and the ink
    // covers 80 to 120.
    cairo_move_to(*this, centre.x - ink.x - ink.width / 2.0, centre.y - ink.y - ink.height / 2.0);
    pango_cairo_layout_path(*this, layout);
    cairo_fill(*this);
    g_object_unref(layout);
}

Image Canvas::WithGlow(vec4 colour, float radius) const {
    cairo_surface_flush(surface.get());
    const auto* words = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    Image picture(cairo_image_surface_get_width(surface.get()), cairo_image_surface_get_height(surface.get()));
    picture.ForEachPixel([&](int x, int y, vec2) {
        const uint32_t word = words[y * picture.Width() + x];  // premultiplied
        picture.At(x, y) = vec4(Rgb(word), (word >> 24) / 255.0f);
    });

    const Image wide = picture.Blurred(radius), tight = picture.Blurred(radius / 4);
    picture.ForEachPixel([&](int x, int y, vec2 uv) {
        vec4& pixel = picture.At(x, y);
        const float withinFrame = Ramp(0.5f, 0.44f, std::max(std::abs(uv.x - 0.5f), std::abs(uv.y - 0.5f)));
        const float halo = Saturate(colour.a * (wide.At(x, y).a + 0.6f * tight.At(x, y).a)) * withinFrame;
        // The sum needs premultiplied colour: a pixel of alpha 0.25 under a halo of 0.4 gains 0.4
        // * 0.75 and ends at 0.55.
        pixel += vec4(vec3(colour), 1) * halo * (1 - pixel.a);
        // Empty pixels take the halo's colour, not black, so that filtering the image later does
        // not darken its edges.
        pixel = pixel.a > 0 ? vec4(vec3(pixel) / pixel.a, pixel.a) : vec4(vec3(colour), 0);
    });
    return picture;
}
