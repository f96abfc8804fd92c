#pragma once

#include <chrono>
#include <stdexcept>
#include <vector>

#include "platform/desktop/DesktopControls.h"

struct Bitmap;
struct SDL_Window;
union SDL_Event;

// The game's window, with a current OpenGL ES 3 context, and the machine's input devices.
class Window {
public:
    // Its text tells the player what the machine lacks.
    struct Unavailable : std::runtime_error {
        using runtime_error::runtime_error;
    };

    // Throws Unavailable.
    explicit Window(const char* title);
    Window(const Window&) = delete;
    ~Window();

    void SetIcon(const Bitmap& icon);

    int PixelWidth() const { return PixelSize().x; }
    int PixelHeight() const { return PixelSize().y; }
    float Dpi() const;
    bool IsMinimized() const;
    bool WasClosed() const { return wasClosed; }
    bool HasFocus() const { return hasFocus; }

    // Waits until the next frame is due at the game's target rate. Returns the seconds since the last one.
    float WaitForNextFrame();
    // Passes what has happened to the engine's Screen and Input.
    void ReadEvents(float seconds);
    void Present();

private:
    using Clock = std::chrono::steady_clock;

    // Ends SDL, and with it the window and its context, also when the constructor throws.
    struct Library {
        Library();
        ~Library();
    };

    glm::ivec2 PixelSize() const;
    Vec2 ToPixels(int x, int y) const;
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void ToggleFullScreen();
    void FollowGame();

    Library library;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    DesktopControls controls;
    std::vector<std::optional<std::int64_t>> fingers;  // the system's id of each finger that is down, by our number
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrameDue = lastFrame;
    bool wasClosed = false;
    bool hasFocus = true;
    bool keepsScreenAwake = false;
};
