// Watches the About window that the editor shows while it starts: starts the editor on a save
// folder and tells whether that window was drawn whole on the X server before it went away.
//
//   e2e_splash EDITOR FOLDER
//
// The About window is the first top-level window of its size. The Damage extension reports every
// drawing into it; the drawn area is gathered until the window is destroyed, so nothing has to be
// read from a window that may vanish at any moment. Exit status 0 when the whole window was drawn.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int AboutWidth = 400;
constexpr int AboutHeight = 243;
constexpr auto Patience = std::chrono::seconds(30);

int IgnoreXError(Display*, XErrorEvent*) { return 0; }

bool NextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
    while (!XPending(display)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left < 100 ? left : 100));
    }
    XNextEvent(display, &event);
    return true;
}

// The bounding box of what was drawn, in window coordinates.
struct Drawn {
    int left = AboutWidth, top = AboutHeight, right = 0, bottom = 0;
    void Add(const XRectangle& r) {
        if (r.width == 0 || r.height == 0) return;
        if (r.x < left) left = r.x;
        if (r.y < top) top = r.y;
        if (r.x + r.width > right) right = r.x + r.width;
        if (r.y + r.height > bottom) bottom = r.y + r.height;
    }
    bool Whole() const { return left <= 0 && top <= 0 && right >= AboutWidth && bottom >= AboutHeight; }
    bool Nothing() const { return right <= left || bottom <= top; }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: e2e_splash EDITOR FOLDER\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "e2e_splash: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreXError);
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "e2e_splash: the X server has no Damage extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    char* args[] = {argv[1], argv[2], nullptr};
    pid_t editor = 0;
    if (posix_spawn(&editor, argv[1], nullptr, nullptr, args, environ) != 0) {
        std::fprintf(stderr, "e2e_splash: cannot start %s\n", argv[1]);
        return 2;
    }

    const auto deadline = Clock::now() + Patience;
    Window about = 0;
    Damage damage = 0;
    Drawn drawn;
    bool gone = false;
    XEvent event;
    while (!gone && NextEvent(display, event, deadline)) {
        if (event.type == CreateNotify && !about && event.xcreatewindow.parent == root &&
            event.xcreatewindow.width == AboutWidth && event.xcreatewindow.height == AboutHeight) {
            about = event.xcreatewindow.window;
            XSelectInput(display, about, StructureNotifyMask);
            damage = XDamageCreate(display, about, XDamageReportRawRectangles);
            XSync(display, False);
        } else if (event.type == damageEvent + XDamageNotify && about) {
            drawn.Add(reinterpret_cast<XDamageNotifyEvent&>(event).area);
        } else if (event.type == DestroyNotify && about && event.xdestroywindow.window == about) {
            gone = true;
        }
    }
    kill(editor, SIGTERM);
    waitpid(editor, nullptr, 0);

    if (!about) {
        std::printf("FAIL no About window (%d x %d) was made\n", AboutWidth, AboutHeight);
        return 1;
    }
    if (!gone) {
        std::printf("FAIL the About window never went away\n");
        return 1;
    }
    if (drawn.Nothing()) {
        std::printf("FAIL the About window went away without being drawn\n");
        return 1;
    }
    std::printf("%s the About window was drawn from (%d, %d) to (%d, %d) of %d x %d before it went away\n",
                drawn.Whole() ? "ok  " : "FAIL", drawn.left, drawn.top, drawn.right, drawn.bottom, AboutWidth,
                AboutHeight);
    return drawn.Whole() ? 0 : 1;
}
