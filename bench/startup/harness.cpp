// Times programs from launch to their window painted on the X server, and reads their peak memory.
//
//   startup_harness [--runs N] [--warmup N] [--timeout SECONDS] [--size WIDTHxHEIGHT]
//                   --case NAME PIXELS PROGRAM ARGUMENT [--case ...]
//
// PIXELS lists the pixels that the painted window shows, in window coordinates, as
// "x,y=RRGGBB;x,y=RRGGBB"; ARGUMENT is the program's one argument, or "-" for none.
//
// A launch counts as painted when the program's window of the given size is mapped and every listed
// pixel shows its colour. The harness does not poll: it watches the window with the Damage
// extension, which reports every drawing into it, and reads the listed pixels after each report;
// the time is taken when they first all match. Only then is VmHWM read from /proc/PID/status: the
// most memory the process has held up to the painted window. The program is then ended.
//
// The cases run interleaved, round after round, each round starting one case later, so that
// drifting load on the machine falls on every case alike. Medians are printed with their ratios to
// the first case and to the second (the bare window and the editor's own base case).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Pixel {
    int x = 0;
    int y = 0;
    unsigned long rgb = 0;
};

struct Case {
    std::string name;
    std::vector<Pixel> pixels;
    std::string program;
    std::string argument;  // empty: none
    std::vector<double> milliseconds;
    std::vector<double> peakMiB;
};

struct Options {
    int runs = 5;
    int warmup = 1;
    double timeoutSeconds = 120;
    int width = 524;
    int height = 426;
    std::vector<Case> cases;
};

struct Launch {
    double milliseconds = 0;
    double peakMiB = 0;
};

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "startup_harness: %s\n", message.c_str());
    std::exit(1);
}

std::vector<Pixel> ParsePixels(const std::string& text) {
    std::vector<Pixel> pixels;
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ';')) {
        Pixel pixel;
        char comma = 0, equals = 0;
        std::string hex;
        std::stringstream one(item);
        if (!(one >> pixel.x >> comma >> pixel.y >> equals >> hex) || comma != ',' || equals != '=' ||
            hex.size() != 6)
            Fail("cannot read the pixel \"" + item + "\" (want x,y=RRGGBB)");
        pixel.rgb = std::strtoul(hex.c_str(), nullptr, 16);
        pixels.push_back(pixel);
    }
    if (pixels.empty()) Fail("a case needs at least one pixel");
    return pixels;
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        auto value = [&](int count) {
            if (i + count >= argc) Fail(flag + " needs " + std::to_string(count) + " value(s)");
            return argv[i + 1];
        };
        if (flag == "--runs") {
            options.runs = std::max(1, std::atoi(value(1)));
            ++i;
        } else if (flag == "--warmup") {
            options.warmup = std::max(0, std::atoi(value(1)));
            ++i;
        } else if (flag == "--timeout") {
            options.timeoutSeconds = std::atof(value(1));
            ++i;
        } else if (flag == "--size") {
            if (std::sscanf(value(1), "%dx%d", &options.width, &options.height) != 2)
                Fail("--size wants WxH");
            ++i;
        } else if (flag == "--case") {
            value(4);
            Case c;
            c.name = argv[i + 1];
            c.pixels = ParsePixels(argv[i + 2]);
            c.program = argv[i + 3];
            c.argument = std::string(argv[i + 4]) == "-" ? "" : argv[i + 4];
            options.cases.push_back(std::move(c));
            i += 4;
        } else {
            Fail("unknown argument " + flag);
        }
    }
    if (options.cases.empty()) Fail("no --case given");
    return options;
}

// Windows vanish and change while we look at them; an error about one is not the harness's.
int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

double PeakMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;  // kB
    }
    return 0;
}

pid_t Spawn(const Case& c) {
    std::vector<char*> args{const_cast<char*>(c.program.c_str())};
    if (!c.argument.empty()) args.push_back(const_cast<char*>(c.argument.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, c.program.c_str(), nullptr, nullptr, args.data(), environ) != 0)
        Fail("cannot start " + c.program);
    return pid;
}

void End(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

bool ShowsPixels(Display* display, Window window, const std::vector<Pixel>& pixels) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    for (const Pixel& p : pixels) {
        XImage* image = XGetImage(display, window, p.x, p.y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return false;
        const unsigned long value = XGetPixel(image, 0, 0);
        const unsigned long rgb = (value & image->red_mask) >> 16 << 16 |
                                  ((value & image->green_mask) >> 8) << 8 | (value & image->blue_mask);
        XDestroyImage(image);
        if (rgb != p.rgb) return false;
    }
    return true;
}

bool NextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
    while (!XPending(display)) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(std::min<long long>(left, 100)));
    }
    XNextEvent(display, &event);
    return true;
}

std::optional<Launch> Run(Display* display, int damageEvent, const Options& options, const Case& c) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    while (XPending(display)) {
        XEvent stale;
        XNextEvent(display, &stale);
    }

    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn(c);
    const auto deadline = start + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(options.timeoutSeconds));
    Window window = 0;
    Damage damage = 0;
    std::optional<Launch> result;
    XEvent event;
    while (!result && NextEvent(display, event, deadline)) {
        if (event.type == CreateNotify && !window && event.xcreatewindow.parent == root &&
            event.xcreatewindow.width == options.width && event.xcreatewindow.height == options.height) {
            window = event.xcreatewindow.window;
            damage = XDamageCreate(display, window, XDamageReportNonEmpty);
            XSync(display, False);
            continue;
        }
        if (event.type != damageEvent + XDamageNotify || !window) continue;
        XDamageSubtract(display, damage, None, None);
        if (ShowsPixels(display, window, c.pixels)) {
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            result = Launch{ms, PeakMiB(pid)};
        }
    }
    XSelectInput(display, root, NoEventMask);
    if (damage) XDamageDestroy(display, damage);
    XSync(display, False);
    End(pid);
    return result;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void PrintSummary(const std::vector<Case>& cases) {
    std::printf(
        "\nMedians. Time: launch to the window painted, and its ratio to the first and the second case.\n"
        "Memory: VmHWM when painted, its excess over the first case and its ratio to it.\n");
    std::printf("%-22s %5s %10s %8s %8s %10s %10s %8s\n", "case", "runs", "ms", "x 1st", "x 2nd", "MiB",
                "- 1st", "x 1st");
    const double firstMs = Median(cases[0].milliseconds);
    const double firstMiB = Median(cases[0].peakMiB);
    const double secondMs = cases.size() > 1 ? Median(cases[1].milliseconds) : 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const double ms = Median(c.milliseconds);
        const double mib = Median(c.peakMiB);
        std::printf("%-22s %5zu %10.1f %8.2f ", c.name.c_str(), c.milliseconds.size(), ms, ms / firstMs);
        if (i > 0)
            std::printf("%8.2f", ms / secondMs);
        else
            std::printf("%8s", "-");
        std::printf(" %10.1f %10.1f %8.2f\n", mib, mib - firstMiB, mib / firstMiB);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options = ParseOptions(argc, argv);
    // The programs draw on this server as a player's desktop would show them.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    Display* display = XOpenDisplay(nullptr);
    if (!display) Fail("cannot open the X display (is DISPLAY set?)");
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError))
        Fail("the X server has no Damage extension");
    XSetErrorHandler(IgnoreXError);

    const int rounds = options.warmup + options.runs;
    const int count = static_cast<int>(options.cases.size());
    for (int round = 0; round < rounds; ++round) {
        const bool counted = round >= options.warmup;
        for (int k = 0; k < count; ++k) {
            Case& c = options.cases[(round + k) % count];
            const std::optional<Launch> launch = Run(display, damageEvent, options, c);
            if (!launch) Fail(c.name + ": the window did not show the expected pixels within the time limit");
            std::printf("%s %-22s %9.1f ms %8.1f MiB\n", counted ? "run   " : "warmup", c.name.c_str(),
                        launch->milliseconds, launch->peakMiB);
            std::fflush(stdout);
            if (!counted) continue;
            c.milliseconds.push_back(launch->milliseconds);
            c.peakMiB.push_back(launch->peakMiB);
        }
    }
    PrintSummary(options.cases);
    XCloseDisplay(display);
    return 0;
}
