#pragma once

#include "engine/ui/Graphic.h"

// Both change a graphic's opacity and keep its red, green and blue.
class UIUtils {
public:
    static void SetAlpha(Graphic* graphic, float alpha) { graphic->SetAlpha(alpha); }
    static void SetImageColorWithAdjustedAlpha(Graphic* targetImage, float targetAlpha) {
        SetAlpha(targetImage, targetAlpha);
    }
};
