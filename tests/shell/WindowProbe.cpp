// What the window test needs of X beyond xdotool:
//
//     window-probe brightness WINDOW     prints the mean brightness of the window's picture, from 0 to 255
//     window-probe close WINDOW          does what a window manager's close button does

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

int PrintBrightness(Display* display, Window window) {
    XWindowAttributes size;
    XGetWindowAttributes(display, window, &size);
    XImage* image = XGetImage(display, window, 0, 0, size.width, size.height, AllPlanes, ZPixmap);
    if (!image) return EXIT_FAILURE;

    unsigned long sum = 0;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            sum += (pixel & 0xff) + (pixel >> 8 & 0xff) + (pixel >> 16 & 0xff);
        }
    }
    XDestroyImage(image);
    std::printf("%lu\n", sum / 3 / size.width / size.height);
    return EXIT_SUCCESS;
}

int Close(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    return XSendEvent(display, window, False, NoEventMask, &event) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = argc == 3 ? XOpenDisplay(nullptr) : nullptr;
    if (!display) return EXIT_FAILURE;
    const Window window = std::strtoul(argv[2], nullptr, 10);
    const int status = std::string_view(argv[1]) == "close" ? Close(display, window) : PrintBrightness(display, window);
    XCloseDisplay(display);
    return status;
}
