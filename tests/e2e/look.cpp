// Looks at what a window shows on the X server, for the end-to-end tests. Coordinates are pixels
// of the window's client area.
//   look pixel WINDOW X Y                        prints the pixel's red, green and blue
//   look picture WINDOW X Y W H SHEET SX SY      compares a W x H area with the same area of a
//                                                picture file at (SX, SY); exits 1 if any differ
#include <QImage>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

Rgb PixelOf(XImage* image, int x, int y) {
    const unsigned long p = XGetPixel(image, x, y);
    return {static_cast<int>((p & image->red_mask) >> 16), static_cast<int>((p & image->green_mask) >> 8),
            static_cast<int>(p & image->blue_mask)};
}

int Number(const char* text) {
    return static_cast<int>(std::strtol(text, nullptr, 0));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) return 2;
    const std::string command = argv[1];
    const Window window = std::strtoul(argv[2], nullptr, 0);
    const int x = Number(argv[3]);
    const int y = Number(argv[4]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;

    if (command == "pixel") {
        XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return 2;
        const Rgb c = PixelOf(image, 0, 0);
        std::printf("%d %d %d\n", c.r, c.g, c.b);
        XDestroyImage(image);
        return 0;
    }
    if (command == "picture" && argc == 10) {
        const int width = Number(argv[5]);
        const int height = Number(argv[6]);
        const QImage sheet(argv[7]);
        const int sx = Number(argv[8]);
        const int sy = Number(argv[9]);
        XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
        if (!image || sheet.isNull()) return 2;
        int differing = 0;
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < width; ++i) {
                const QRgb want = sheet.pixel(sx + i, sy + j);
                if (!(PixelOf(image, i, j) == Rgb{qRed(want), qGreen(want), qBlue(want)})) ++differing;
            }
        XDestroyImage(image);
        std::printf("%d of %d pixels differ\n", differing, width * height);
        return differing == 0 ? 0 : 1;
    }
    return 2;
}
