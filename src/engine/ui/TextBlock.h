#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Typesetter.h"

class Fields;
class UIPainter;

enum class VerticalAlign { Top, Middle, Bottom };
ENUM_NAMES(VerticalAlign, Top, Middle, Bottom)

// The words and type of a Text or Text3D. Nothing is laid out until it is drawn or measured, and then only once.
//
//     text            may hold the tags of RichText, unless `rich` is false
//     size            the font size, 24 unless given
//     minSize         how far it shrinks to fit its rectangle; 55% of `size` unless given
//     face            Display or Plain
//     weight          Light, Regular, Medium, SemiBold (unless given) or Bold
//     align           Left, Center (unless given) or Right
//     verticalAlign   Top, Middle (unless given) or Bottom
//     wrap            false: lines end only at line breaks
//     letterSpacing, lineHeight     in ems
//     outline, outlineWidth         a colour, and ems up to 0.1
//     shadow, shadowOffset          a colour, and ems; a bright one without offset is a glow
class TextBlock {
public:
    // With its markup.
    const std::string& String() const { return text; }
    void SetText(std::string_view value);
    float FontSize() const { return size; }
    void SetFontSize(float value);
    void SetWeight(FontWeight value);
    // Shows only the first characters, each in its final place. Negative for all.
    void SetVisibleCharacters(int count) { visibleCharacters = count; }
    int VisibleCharacters() const { return visibleCharacters; }

    // What is shown in a box of that size, where a side of 0 sets no limit.
    struct Fitted {
        std::shared_ptr<const ShapedText> shaped;
        float fontSize = 0;
        bool overflows = false;
    };
    const Fitted& FitInto(Vec2 box);
    // The part of `area` that the words cover.
    Rect Bounds(Rect area);

protected:
    void DeclareText(Fields& fields);
    void PaintText(UIPainter& painter, Rect area, Color color);
    // At the full font size; a width of 0 sets no limit.
    Vec2 NaturalSize(float width) const;

private:
    std::shared_ptr<const ShapedText> Shape(float fontSize, float width, bool breakWords) const;

    std::string text;
    float size = 24;
    std::optional<float> minSize;
    TextFormat format;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    bool rich = true;
    Color outline = Color::Clear;
    float outlineWidth = 0.05f;
    Color shadow = Color::Clear;
    Vec2 shadowOffset;
    int visibleCharacters = -1;

    Fitted fitted;  // without `shaped` when out of date
    Vec2 fittedBox;
};
