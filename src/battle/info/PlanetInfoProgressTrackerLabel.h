#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Graphic;
class Text;

// A number of ships, on a badge in their player's colour.
class PlanetInfoProgressTrackerLabel : public Component {
public:
    void Declare(Fields& fields) override;

    void SetColor(Color color);
    void SetCountText(int count);

private:
    std::vector<Ref<Graphic>> graphicsToChangeColor;  // besides the text
    Ref<Text> text;
};
