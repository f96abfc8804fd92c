// What the window test needs of X beyond xdotool:
//
//     window-probe colour WINDOW X Y     prints the colour of a pixel as rrggbb
//     window-probe close WINDOW          does what a window manager's close button does

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

int PrintColour(Display* display, Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return EXIT_FAILURE;
    std::printf("%06lx\n", XGetPixel(image, 0, 0) & 0xffffff);
    XDestroyImage(image);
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
    Display* display = argc >= 3 ? XOpenDisplay(nullptr) : nullptr;
    if (!display) return EXIT_FAILURE;
    const Window window = std::strtoul(argv[2], nullptr, 10);
    const std::string_view command = argv[1];
    int status = EXIT_FAILURE;
    if (command == "close") status = Close(display, window);
    if (command == "colour" && argc == 5) status = PrintColour(display, window, std::atoi(argv[3]), std::atoi(argv[4]));
    XCloseDisplay(display);
    return status;
}
