// Looks at the editor's window on the X server: checks pixels of the drawn inventory screen,
// saves a screenshot (PPM), then asks the window to close as a window manager would.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Examines a running editor from outside, through a single snapshot of its window, so the saved
// picture and every pixel check show the same moment. The results are gathered in one flag, so a
// failed check does not keep later ones from running, and the close request follows whatever the
// checks found. The exit status is 0 when all hold, 1 when one fails and 2 when the window cannot
// be examined.
struct Rgb {
    int r, g, b;
};

constexpr int CanvasTop = 32;  // the drawn screen starts below the band with the file list

// The masks come from the image but the shifts are fixed, so this needs eight bits per colour with
// red from bit 16: 0x10006B gives (16, 0, 107).
Rgb PixelOf(XImage* image, int x, int y) {
    const unsigned long p = XGetPixel(image, x, y);
    return {static_cast<int>((p & image->red_mask) >> 16), static_cast<int>((p & image->green_mask) >> 8),
            static_cast<int>(p & image->blue_mask)};
}

bool Expect(XImage* image, const char* what, int x, int y, Rgb want) {
    const Rgb got = PixelOf(image, x, y);
    const bool ok = got.r == want.r && got.g == want.g && got.b == want.b;
    std::printf("%s %s at (%d, %d): got (%d, %d, %d), want (%d, %d, %d)\n", ok ? "ok  " : "FAIL", what, x, y, got.r,
                got.g, got.b, want.r, want.g, want.b);
    return ok;
}

void SavePpm(XImage* image, int width, int height, const std::string& path) {
    FILE* out = std::fopen(path.c_str(), "wb");
    // A picture that cannot be written is skipped silently and does not affect the exit status.
    if (!out) return;
    std::fprintf(out, "P6\n%d %d\n255\n", width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb c = PixelOf(image, x, y);
            std::fputc(c.r, out);
            std::fputc(c.g, out);
            std::fputc(c.b, out);
        }
    std::fclose(out);
}

// Sends the message a window manager would, so the editor runs its own closing code. XSendEvent
// only queues the request, hence the flush.
void AskToClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const Window window = std::strtoul(argv[1], nullptr, 0);
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return 2;
    std::printf("window %dx%d\n", attributes.width, attributes.height);
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return 2;
    SavePpm(image, attributes.width, attributes.height, argv[2]);

    bool ok = attributes.width == 524 && attributes.height == 426;
    if (!ok) std::printf("FAIL client area is not 524 x 426\n");
    // The &= operator evaluates its right side even when ok is already false, so each check prints
    // its line.
    ok &= Expect(image, "grey band above the screen", 400, 16, {128, 128, 128});
    ok &= Expect(image, "caption column", 60, CanvasTop + 200, {16, 0, 107});
    ok &= Expect(image, "plain grey background", 295, CanvasTop + 200, {132, 132, 132});
    ok &= Expect(image, "large picture panel", 305, CanvasTop + 3, {16, 0, 107});
    // Counts colours over 205 x 42 pixels, 8610 in all, so the logo passes without any one pixel
    // having to match exactly.
    int red = 0, black = 0;
    for (int y = CanvasTop + 345; y <= CanvasTop + 386; ++y)
        for (int x = 311; x <= 515; ++x) {
            const Rgb c = PixelOf(image, x, y);
            if (c.r > 150 && c.g < 80 && c.b < 80) ++red;
            if (c.r < 30 && c.g < 30 && c.b < 30) ++black;
        }
    std::printf("%s logo: %d red and %d black pixels\n", red > 200 && black > 100 ? "ok  " : "FAIL", red, black);
    ok &= red > 200 && black > 100;
    XDestroyImage(image);

    AskToClose(display, window);
    XCloseDisplay(display);
    return ok ? 0 : 1;
}
