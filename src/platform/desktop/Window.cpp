/*
 * Opens an SDL window with an OpenGL ES context, paces the frames and turns SDL's events into
 * calls on Screen and the controls. WaitForNextFrame sleeps and measures the frame, ReadEvents
 * empties SDL's queue through Handle before it updates the controls, and Present swaps the
 * buffers. Mouse and finger positions are scaled by Screen's size, which the window events keep up
 * to date. The library member is declared first, so SDL starts before the window is made and ends
 * after it is destroyed.
 */
#include "platform/desktop/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/render/Bitmap.h"

namespace {

constexpr glm::ivec2 UsualSize{1280, 720};
constexpr glm::ivec2 SmallestSize{640, 360};
constexpr float UsualDpi = 96;
constexpr int MinimizedFrameRate = 10;

// The usual size, larger on a large screen and smaller on one that it would not fit.
glm::ivec2 FirstSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return UsualSize;
    const float fit =
        std::min(static_cast<float>(desktop.w) / UsualSize.x, static_cast<float>(desktop.h) / UsualSize.y);
    // Takes two thirds of what would fit, but at least the usual size if there is room. A
    // 3840x2160 desktop has a fit of 3 and gets 2560x1440; 1920x1080 has 1.5 and gets 1280x720;
    // 1024x600 has 0.8 and gets 1024x576.
    return glm::round(Vec2(UsualSize) * std::min(fit, std::max(1.0f, fit * 2 / 3)));
}

// The letters go by their place, so that WASD is the same four keys on every layout.
Key KeyOf(const SDL_Keysym& key) {
    // These two go by their symbol instead, so they follow the layout.
    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK) return Key::Escape;
    switch (key.scancode) {
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_F11: return Key::F11;
        case SDL_SCANCODE_F12: return Key::F12;
        default: return Key::None;
    }
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

}  // namespace

Window::Library::Library() {
    // Left to itself, SDL would settle for a driver that shows nothing. SDL_VIDEODRIVER still holds over this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Creates the context through EGL rather than GLX on X11.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // SDL would otherwise ask the window manager to suspend the compositor for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL blocks the screen saver by default. Allowing it matches keepsScreenAwake, which starts
    // as false, so FollowGame begins from the true state.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that gives the window focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without this a touch would arrive twice, as a finger and as a made-up mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw Unavailable(fmt::format("Vexarion needs a display (X11 or Wayland) and found none: {}", SDL_GetError()));
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // only for its motor; the game does without
}

Window::Library::~Library() { SDL_Quit(); }

Window::Window(const char* title) {
    // SDL applies these attributes to windows and contexts created afterwards, so they have to
    // come before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);  // at Low quality the scene is drawn straight to the window

    const glm::ivec2 size = FirstSize();
    // With high DPI allowed, the drawable can have more pixels than the window has points, which
    // is why ToPixels and PixelSize exist.
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    // A window that failed leaves the context null too, so one check covers both.
    if (!context) {
        throw Unavailable(
            fmt::format("Vexarion needs OpenGL ES 3.0, which the graphics driver does not offer: {}", SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // or an input method would take the letter keys
}

Window::~Window() {
    // The context goes before the window it draws to. The library member ends SDL after this body
    // has run.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
}

void Window::SetIcon(const Bitmap& icon) {
    // The surface borrows the bitmap's pixels, in rows of four bytes a pixel without padding. SDL
    // copies them for the icon, so freeing the surface right after is fine and leaves the bitmap
    // untouched.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.pixels.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

Vec2 Window::ToPixels(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    // A window 640 points wide on a Screen of 1280 pixels puts x = 100 at 200. It is a pure scale,
    // so it serves for movements as well as positions. The lower limit of 1 avoids dividing by
    // zero.
    return Vec2(x, y) * Screen::Size() / Vec2(glm::max(points, 1));
}

float Window::Dpi() const {
    // Starts at 0, so that a query without an answer falls outside the accepted range and gives
    // UsualDpi. The value asked for is the horizontal one.
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), nullptr, &dpi, nullptr);
    // Projectors and virtual screens report anything.
    return dpi >= 50 && dpi <= 700 ? dpi : UsualDpi;
}

bool Window::IsMinimized() const { return SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED; }

float Window::WaitForNextFrame() {
    std::this_thread::sleep_until(nextFrameDue);
    const Clock::time_point now = Clock::now();
    // A rate of zero or less leaves nextFrameDue where it was, so later sleeps end at once. At 60
    // a frame is due 16.7 ms after the one before; after a stall of 100 ms that moment has passed,
    // and counting restarts from now.
    const int rate = IsMinimized() ? MinimizedFrameRate : Application::TargetFrameRate();
    // Counting from when the frame was due keeps the rate exact. Lost time is not made up for.
    if (rate > 0) nextFrameDue = std::max(nextFrameDue + Clock::duration(std::chrono::seconds(1)) / rate, now);
    // Swaps in the new time and subtracts the old. The first call measures from the construction
    // of the window.
    return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}

void Window::ReadEvents(float seconds) {
    // The whole queue is handled before the controls update, so they see the frame's input
    // complete.
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    controls.Update(seconds);
    FollowGame();
}

void Window::Present() { SDL_GL_SwapWindow(window); }

void Window::FollowGame() {
    // Calls SDL only when the game's wish has changed, though it is checked in every ReadEvents.
    if (keepsScreenAwake == Application::KeepsScreenAwake()) return;
    keepsScreenAwake = !keepsScreenAwake;
    keepsScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: wasClosed = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_MOUSEWHEEL: controls.TurnWheel(event.wheel.preciseY); break;
        case SDL_MOUSEMOTION:
            controls.MoveMouse(ToPixels(event.motion.x, event.motion.y),
                               ToPixels(event.motion.xrel, event.motion.yrel));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const std::optional<MouseButton> button = ButtonOf(event.button.button)) {
                controls.SetMouseButton(*button, event.button.state == SDL_PRESSED,
                                        ToPixels(event.button.x, event.button.y));
            }
            break;
        default: break;
    }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Another display can have another pixel density even if the window keeps its size.
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            Screen::Resize(PixelWidth(), PixelHeight());
            Screen::SetDpi(Dpi());
            break;
        case SDL_WINDOWEVENT_LEAVE: controls.LeaveWithMouse(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: hasFocus = true; break;
        // Releases that happen while another window has focus may not arrive here, so everything
        // is let go now. The finger slots are cleared together with the controls; a later event
        // for an old finger then finds no slot and is dropped.
        case SDL_WINDOWEVENT_FOCUS_LOST:
            hasFocus = false;
            fingers.clear();
            controls.ReleaseAll();
            break;
        default: break;
    }
}

void Window::HandleKey(const SDL_Event& event) {
    const Key key = KeyOf(event.key.keysym);
    const bool down = event.type == SDL_KEYDOWN;
    // Repeats of a held key are dropped, so holding F11 does not keep toggling.
    if (key == Key::None || event.key.repeat) return;
    if (key != Key::F11) return controls.SetKey(key, down);
    if (down) ToggleFullScreen();
}

void Window::HandleFinger(const SDL_Event& event) {
    // A touchpad reports fingers too, but they move the mouse and are not on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    const bool isNew = event.type == SDL_FINGERDOWN;
    const std::optional<std::int64_t> id = event.tfinger.fingerId;
    // A new finger takes the first free slot, other events look for their own id. With fingers 0
    // and 1 down and 0 lifted, the next finger becomes 0 while the other stays 1.
    const int finger = static_cast<int>(std::ranges::find(fingers, isNew ? std::nullopt : id) - fingers.begin());
    if (finger == std::ssize(fingers)) {
        if (!isNew) return;
        fingers.emplace_back();
    }

    // SDL gives finger positions as fractions of the window, from 0 to 1, so they do not go
    // through ToPixels.
    const Vec2 position = Vec2(event.tfinger.x, event.tfinger.y) * Screen::Size();
    if (isNew) {
        fingers[finger] = id;
        controls.TouchDown(finger, position);
    } else if (event.type == SDL_FINGERUP) {
        // Emptied rather than erased, since erasing would renumber the fingers after it.
        fingers[finger].reset();
        controls.TouchUp(finger, position);
    } else {
        controls.TouchMove(finger, position);
    }
}

void Window::ToggleFullScreen() {
    // The desktop mode's flag includes this bit, so the test recognises the mode set below.
    const bool isFullScreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window, isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}
