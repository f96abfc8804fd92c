#pragma once

#include <memory>

// An OpenGL ES 3 context that needs no window or display, for tests and tools. It is current on the thread that
// made it for as long as it lives.
class OffscreenContext {
public:
    // Null, with a warning in the log, when the system offers none.
    static std::unique_ptr<OffscreenContext> Create();
    ~OffscreenContext();

    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    OffscreenContext(void* display, void* context) : display(display), context(context) {}

    void* display;
    void* context;
};
