#include "engine/ui/TextBlock.h"

#include <cmath>

#include "engine/content/Fields.h"
#include "engine/ui/UIPainter.h"

namespace {

constexpr float DefaultMinSize = 0.55f;  // of the font size
constexpr float ShrinkStep = 0.95f;
constexpr float Tolerance = 0.05f;    // units by which a text may exceed a box that was measured from it
constexpr float ShadowSwell = 0.02f;  // ems
constexpr float ShadowBlur = 0.2f;
// Widths are rounded down to this many steps in an em, so that a growing box does not lay out anew in every frame.
constexpr float WrapSteps = 8;

}  // namespace

void TextBlock::DeclareText(Fields& fields) {
    fields.Add("text", text);
    fields.Add("size", size);
    fields.Add("minSize", minSize);
    fields.Add("face", format.face);
    fields.Add("weight", format.weight);
    fields.Add("align", format.align);
    fields.Add("verticalAlign", verticalAlign);
    fields.Add("wrap", wrap);
    fields.Add("rich", rich);
    fields.Add("letterSpacing", format.letterSpacing);
    fields.Add("lineHeight", format.lineHeight);
    fields.Add("outline", outline);
    fields.Add("outlineWidth", outlineWidth);
    fields.Add("shadow", shadow);
    fields.Add("shadowOffset", shadowOffset);
    fields.Check(
        "size", [this] { return size > 0; }, "must be above 0");
}

void TextBlock::SetText(std::string_view value) {
    if (text != value) fitted.shaped = nullptr;
    text = value;
}

void TextBlock::SetFontSize(float value) {
    if (size != value) fitted.shaped = nullptr;
    size = value;
}

void TextBlock::SetWeight(FontWeight value) {
    format.weight = value;
    fitted.shaped = nullptr;
}

std::shared_ptr<const ShapedText> TextBlock::Shape(float fontSize, float width, bool breakWords) const {
    TextFormat wanted = format;
    wanted.markupSize = rich && text.find('<') != std::string::npos ? size : 0;
    auto unwrapped = Typesetter::Shape(text, wanted);
    if (!wrap || width <= 0 || unwrapped->size.x * fontSize <= width + Tolerance) return unwrapped;

    wanted.wrapWidth = std::max(1.0f, std::floor((width + Tolerance) / fontSize * WrapSteps)) / WrapSteps;
    wanted.breakWords = breakWords;
    return Typesetter::Shape(text, wanted);
}

Vec2 TextBlock::NaturalSize(float width) const {
    const std::shared_ptr<const ShapedText> shaped = Shape(size, width, false);
    Vec2 natural = shaped->size * size;
    // Lines balanced narrower than `width` need only their own width, rounded up to the steps that Shape rounds down
    // to, so that they wrap the same way in it.
    if (width > 0 && shaped->size.y > Shape(size, 0, false)->size.y)
        natural.x = std::min(width, std::ceil(shaped->size.x * WrapSteps) / WrapSteps * size);
    return natural;
}

const TextBlock::Fitted& TextBlock::FitInto(Vec2 box) {
    if (fitted.shaped && fittedBox == box) return fitted;
    fittedBox = box;

    const float smallest = std::max(1.0f, minSize.value_or(size * DefaultMinSize));
    for (float fontSize = size;; fontSize = std::max(smallest, fontSize * ShrinkStep)) {
        const bool isLastTry = !(fontSize > smallest);
        fitted = {Shape(fontSize, box.x, isLastTry), fontSize};
        // The spacing above the first line and below the last may stick out.
        const Vec2 needed = (fitted.shaped->size - Vec2(0, format.lineHeight - 1)) * fontSize - Tolerance;
        fitted.overflows = (box.x > 0 && needed.x > box.x) || (box.y > 0 && needed.y > box.y);
        if (!fitted.overflows || isLastTry) return fitted;
    }
}

Rect TextBlock::Bounds(Rect area) {
    FitInto(area.Size());
    const Vec2 extent = fitted.shaped->size * fitted.fontSize;
    const Vec2 share(float(format.align) / 2, 1 - float(verticalAlign) / 2);
    const Vec2 corner = area.min + (area.Size() - extent) * share;
    return {corner, corner + extent};
}

void TextBlock::PaintText(UIPainter& painter, Rect area, Color color) {
    if (text.empty()) return;
    const Rect bounds = Bounds(area);
    const Vec2 origin(bounds.min.x, bounds.max.y);
    const float em = fitted.fontSize;
    auto faded = [&](Color own) { return own.WithAlpha(own.a * color.a); };

    for (const ShapedText::Mark& mark : fitted.shaped->marks)
        painter.Draw({.area = {origin + mark.area.min * em, origin + mark.area.max * em}, .brush = faded(mark.color)});

    // Layer by layer, so that no glyph's outline covers its neighbour.
    auto paintLayer = [&](Vec2 offset, float swell, float blur, const auto& colorOf) {
        for (const ShapedText::Glyph& glyph : fitted.shaped->glyphs) {
            if (visibleCharacters >= 0 && glyph.character >= visibleCharacters) continue;
            painter.Draw(
                {glyph.id, origin + (glyph.origin + offset) * em, em * glyph.scale, colorOf(glyph), swell, blur});
        }
    };
    if (shadow.a > 0) paintLayer(shadowOffset, ShadowSwell, ShadowBlur, [&](auto&) { return faded(shadow); });
    if (outline.a > 0) paintLayer({}, outlineWidth, 0, [&](auto&) { return faded(outline); });
    paintLayer({}, 0, 0, [&](const ShapedText::Glyph& glyph) { return glyph.color ? faded(*glyph.color) : color; });
}
