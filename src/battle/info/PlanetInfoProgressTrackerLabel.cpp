/*
 * Colours a badge along with its number and picks the number's font size from how many digits it
 * has.
 */
#include "battle/info/PlanetInfoProgressTrackerLabel.h"

#include <string>

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"

namespace {

// Each fills the badge with that many digits.
constexpr float TextFontSizeOnes = 330;
constexpr float TextFontSizeTens = 230;
constexpr float TextFontSizeHundreds = 170;

}  // namespace

void PlanetInfoProgressTrackerLabel::Declare(Fields& fields) {
    fields.Add("graphicsToChangeColor", graphicsToChangeColor);
    fields.Add("text", text);
}

void PlanetInfoProgressTrackerLabel::SetColor(Color color) {
    text->SetColor(color);
    for (Graphic* graphic : graphicsToChangeColor) graphic->SetColor(color);
}

void PlanetInfoProgressTrackerLabel::SetCountText(int count) {
    text->SetText(std::to_string(count));
    // 7 is drawn at 330, 42 at 230 and 100 at 170. Counts from 1000 up keep the size for three
    // digits.
    text->SetFontSize(count >= 100 ? TextFontSizeHundreds : count >= 10 ? TextFontSizeTens : TextFontSizeOnes);
}
