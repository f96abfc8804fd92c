#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/FrameStatistics.h"

// The graphics device: draws the running engine's frame, at the size of the Screen. The game runs just as well
// without one. An OpenGL ES 3 context must be current for as long as it lives; it may be made before or after the
// engine starts and may outlast any number of runs, but draws only during one.
class Graphics {
public:
    Graphics();
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Draws into the context's window; the caller swaps its buffers.
    void DrawToWindow();
    // Draws without a window, and waits until the device has finished.
    void DrawOffscreen();
    // Draws without a window and returns the picture.
    Bitmap TakePicture();

    // From now on, whatever content loads is decoded in the background and brought to the device a little in each
    // frame drawn, so that its first use does not stall the game.
    void StartWarmUp();
    bool IsWarmingUp() const;

    // Of the last frame drawn.
    FrameStatistics Statistics() const;

    // What the current context calls its renderer, such as "llvmpipe (LLVM 15.0.6, 256 bits)". Empty without one.
    static std::string RendererName();

private:
    class Device;
    std::unique_ptr<Device> device;
};
