#pragma once

#include "engine/core/Math.h"

// The surface that the game is shown on, in pixels from its bottom left corner. The shell keeps it up to date.
class Screen {
public:
    static int Width() { return static_cast<int>(Size().x); }
    static int Height() { return static_cast<int>(Size().y); }
    static Vec2 Size();     // zero while the window has no size
    static float Aspect();  // width by height; 1 while the window has no size
    static float Dpi();
    static Rect SafeArea();  // the part that no notch or system bar covers

    static void Resize(int width, int height);  // also makes the whole screen safe
    static void SetSafeArea(Rect area);
    static void SetDpi(float dpi);
};
