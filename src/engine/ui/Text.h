#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextBlock.h"

// Text in its object's rectangle. It wraps, then shrinks, so that no translation is cut off. Its fields are those of
// Graphic and TextBlock; words in a <color> tag keep that colour and take only the text's alpha.
//
//     Text: {text: Settings, size: 40, weight: Bold, letterSpacing: 0.08, color: accent}
class Text final : public Graphic, public TextBlock, public Measurable {
public:
    void Declare(Fields& fields) override {
        Graphic::Declare(fields);
        DeclareText(fields);
    }
    void Paint(UIPainter& painter, Rect area) override { PaintText(painter, area, Color()); }

    float PreferredWidth(float most) override { return NaturalSize(most).x; }
    float PreferredHeight(float width) override { return NaturalSize(width).y; }
};
