/*
 * Holds the screen's size, safe area and dpi for one run, starting from 1280 by 720 at 96. Resize
 * sets the safe area back to the whole screen, so a narrower one must be set after it.
 */
#include "engine/core/Screen.h"

#include "engine/core/PerRun.h"

namespace {

struct ScreenState {
    Vec2 size{1280, 720};
    Rect safeArea{Vec2(0), size};
    float dpi = 96;
};
PerRun<ScreenState> screen;

}  // namespace

Vec2 Screen::Size() { return screen->size; }
float Screen::Aspect() { return Width() > 0 && Height() > 0 ? screen->size.x / screen->size.y : 1; }
float Screen::Dpi() { return screen->dpi; }
Rect Screen::SafeArea() { return screen->safeArea; }

void Screen::Resize(int width, int height) {
    screen->size = Vec2(std::max(width, 0), std::max(height, 0));
    screen->safeArea = {Vec2(0), screen->size};
}

void Screen::SetSafeArea(Rect area) { screen->safeArea = area; }
void Screen::SetDpi(float dpi) { screen->dpi = dpi; }
