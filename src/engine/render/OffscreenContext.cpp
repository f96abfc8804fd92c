/*
 * Opens a surfaceless EGL display and makes an OpenGL ES context current on the calling thread,
 * with no surface to draw on. The steps in Create depend on each other in order, and a failure in
 * one leads to the shared warning and null.
 */
#include "engine/render/OffscreenContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/core/Log.h"

std::unique_ptr<OffscreenContext> OffscreenContext::Create() {
    constexpr EGLint Attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

    // The display is the process's own and stays open: closing it would unload the driver between runs.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // The API must be bound before eglCreateContext, which makes a context of the bound kind.
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes);
        if (context != EGL_NO_CONTEXT) {
            // Owned before it is made current, so that the destructor frees the context if that
            // fails.
            std::unique_ptr<OffscreenContext> made(new OffscreenContext(display, context));
            if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return made;
        }
    }
    Log::Warning("No windowless OpenGL ES 3 context is available (EGL error {:#x})", eglGetError());
    return nullptr;
}

OffscreenContext::~OffscreenContext() {
    // Another context that has become current on this thread is left alone.
    if (eglGetCurrentContext() == context) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}
