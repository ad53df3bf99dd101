// What the window costs: converting and uploading a frame (a whole one, and one where a card
// changed), the CPU while a program waits for a key, the time from start to the first frame,
// and the resident memory.
//   window_bench [--quick]    needs a display; exits 1 when a number misses its target
// --quick waits 2 s instead of 10 and allows ten times the targets (fifty times the times in
// an unoptimised or sanitizer build), for a test run in a virtual X server. Under
// AddressSanitizer the memory is not judged.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/backends/sdl/sdl_front_end.h"
#include "platform/machine.h"

namespace {

using Clock = std::chrono::steady_clock;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double residentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#if defined(__OPTIMIZE__)
constexpr bool Optimized = !Sanitized;
#else
constexpr bool Optimized = false;
#endif

}  // namespace

int main(int argc, char** argv) {
    const auto started = Clock::now();
    const bool quick = argc > 1 && std::string(argv[1]) == "--quick";
    // A test build is unoptimised and instrumented: its times only catch gross faults.
    const double slack = quick ? 10 : 1;
    const double timeSlack = quick && !Optimized ? 50 : slack;
    const double waitSeconds = quick ? 2 : 10;

    platform::MachineConfig config;
    config.virtualClock = false;
    platform::Machine machine(config);
    platform::Options options;
    auto frontEnd = platform::makeSdlFrontEnd(machine, options);
    if (!machine.config().egaPresent) {
        std::fprintf(stderr, "window_bench: no display\n");
        return 2;
    }

    // The first screen: what a program draws before it first waits.
    machine.setVideoMode(platform::Machine::EgaMode);
    platform::EgaScreen& ega = machine.ega();
    ega.fillBox(100, 100, 299, 199, 14);
    ega.circle(420, 170, 90, 12);
    ega.setColour(15);
    ega.locate(20, 10);
    ega.print("QUILLBROOK");
    machine.mouseReset();
    machine.mouseShow();
    machine.present();
    const double startMs = msSince(started);

    // Showing the other page in turn changes every row, so each frame is converted whole.
    ega.setPages(1, 0);
    for (int y = 0; y < platform::EgaScreen::Height; ++y)
        ega.line(0, y, platform::EgaScreen::Width - 1, y, 1 + y % 15);
    constexpr int Frames = 300;
    const auto framesStarted = Clock::now();
    for (int i = 1; i <= Frames; ++i) {
        ega.setPages(0, i % 2);
        machine.present();
    }
    const double frameMs = msSince(framesStarted) / Frames;
    ega.setPages(0, 0);
    machine.present();

    // What a hand mostly shows: one card of 64 x 80 pixels drawn anew.
    const auto cardsStarted = Clock::now();
    for (int i = 1; i <= Frames; ++i) {
        ega.fillBox(400, 200, 463, 279, 1 + i % 15);
        machine.present();
    }
    const double cardMs = msSince(cardsStarted) / Frames;

    // A menu waiting for a key or a click.
    const auto waitStarted = Clock::now();
    const double cpuStarted = cpuSeconds();
    const auto until = waitStarted + std::chrono::duration<double>(waitSeconds);
    while (Clock::now() < until) {
        machine.keyWaiting();
        machine.mousePresses(platform::MouseButton::Left);
    }
    const double waitPercent = 100 * (cpuSeconds() - cpuStarted) / (msSince(waitStarted) / 1000);
    const double memoryMb = residentMb();

    bool ok = true;
    auto report = [&](const char* what, double value, const char* unit, double limit,
                      bool judged = true) {
        bool met = !judged || value <= limit;
        ok = ok && met;
        std::printf("%-36s %9.3f %-3s target %g%s%s\n", what, value, unit, limit,
                    judged ? "" : " (not judged)", met ? "" : "  MISSED");
    };
    report("whole frame, converted and uploaded", frameMs, "ms", 1.0 * timeSlack);
    report("a card's change", cardMs, "ms", 1.0 * timeSlack);
    char waiting[64];
    std::snprintf(waiting, sizeof waiting, "waiting %g s for a key (%% core)", waitSeconds);
    report(waiting, waitPercent, "%", 0.1 * slack);
    report("start to first frame", startMs, "ms", 50 * timeSlack);
    report("resident memory", memoryMb, "MB", 40 * slack, !Sanitized);
    return ok ? 0 : 1;
}
