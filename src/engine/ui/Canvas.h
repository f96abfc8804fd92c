#pragma once

#include <span>

#include "engine/render/ScreenDrawer.h"
#include "engine/ui/RectLayout.h"

// The root of an interface on the screen; it is its object's RectLayout. It scales so that `referenceSize` always fits:
// 4:3 has 1280 x 960 units and 21:9 has 1680 x 720. It poses its object so that world positions below it are pixels
// on the screen. Disabled, it shows nothing and takes no input, while the objects below it stay active.
//
//     Canvas: {sortOrder: 10, referenceSize: [1280, 720], modal: false}
//
// A higher sort order lies on top. A modal canvas is for the system's dialogs: it lies above all others, and while it
// is enabled only the topmost one gets pointers and the game sees no input at all (see InputListener).
class Canvas final : public RectLayout, private ScreenDrawer {
public:
    // The enabled canvases, from the bottom to the top.
    static std::span<Canvas* const> Showing();
    static bool IsModalShowing();
    static void RefreshAll();

    void Declare(Fields& fields) override;

    float ScaleFactor() const;  // pixels for each unit

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Place(const std::optional<Rect>& frame) override;
    int ScreenOrder() const override;
    void DrawOnScreen(DrawList& list) override;
    Vec2 Pixels() const;

    int sortOrder = 0;
    Vec2 referenceSize{1280, 720};
    bool modal = false;
};
