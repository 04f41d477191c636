// Prints the pixels of a rectangle of a window on the X server, one a line: "x y r g b", with x and
// y in the window's coordinates. The end-to-end scripts judge them.
//   e2e_pixels WINDOW X Y WIDTH HEIGHT
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s WINDOW X Y WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const int left = std::atoi(argv[2]), top = std::atoi(argv[3]);
    const unsigned width = std::strtoul(argv[4], nullptr, 0), height = std::strtoul(argv[5], nullptr, 0);
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;
    XImage* image = XGetImage(display, window, left, top, width, height, AllPlanes, ZPixmap);
    if (!image) return 2;
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x) {
            const unsigned long p = XGetPixel(image, static_cast<int>(x), static_cast<int>(y));
            std::printf("%u %u %lu %lu %lu\n", left + x, top + y, (p & image->red_mask) >> 16,
                        (p & image->green_mask) >> 8, p & image->blue_mask);
        }
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}
