// What the window costs: converting and uploading a frame (a whole one, and one where a card
// changed), the CPU while a program waits (for a key, a paced wait, the cut's wait), the time from
// start to the first frame, the resident memory, and the time the EGA edition's main program
// takes from its start to the first frame of its title.
//   window_bench [--quick]    needs a display; exits 1 when a number misses its target
// --quick waits 2 s instead of 10 and allows ten times the targets (fifty times the times in
// an unoptimised or sanitizer build), for a test run in a virtual X server. Under
// AddressSanitizer the memory is not judged.
#include <sys/resource.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ega/main/quilega.h"
#include "platform/backends/sdl/sdl_front_end.h"
#include "platform/machine.h"
#include "platform/program.h"
#include "platform/program_flow.h"
#include "support/system.h"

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

// Shows what the window shows, and ends the run at the first frame with anything on it.
class FirstPicture final : public platform::Presenter {
  public:
    explicit FirstPicture(platform::Presenter& window) : window_(window) {}
    void present(const platform::Machine& machine) override {
        window_.present(machine);
        if (!machine.egaMode()) return;
        const platform::EgaScreen& ega = machine.ega();
        const std::uint8_t* pixels = ega.pixels(ega.shownPage());
        const std::uint8_t* end = pixels + platform::EgaScreen::Width * platform::EgaScreen::Height;
        if (std::find_if(pixels, end, [](std::uint8_t p) { return p != 0; }) != end)
            throw platform::ProgramEnd{};
    }

  private:
    platform::Presenter& window_;
};

// From the machine's making, as at the program's start, to the title's first picture shown.
double titleMs() {
    const auto started = Clock::now();
    auto work = std::filesystem::temp_directory_path() /
                ("quil-window-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(work);
    for (const auto& entry : std::filesystem::directory_iterator(QUIL_EGA_DIST))
        std::filesystem::copy_file(entry.path(), work / entry.path().filename());
    std::ofstream(work / "QUILEGA") << "";
    double ms = -1;
    {
        platform::MachineConfig config;
        config.virtualClock = false;
        platform::Machine machine(config);
        machine.dos().mapDrive('C', work);
        platform::Options options;
        auto frontEnd = platform::makeSdlFrontEnd(machine, options);
        auto* window = dynamic_cast<platform::Presenter*>(frontEnd.get());
        if (window != nullptr) {
            FirstPicture watch(*window);
            machine.setPresenter(&watch);
            ega::main::EgaSharedBlock block;
            platform::ProgramFactory factory =
                [&](std::string_view stem) -> std::unique_ptr<platform::Program> {
                if (stem == "QUILEGA") return std::make_unique<ega::main::Quilega>(machine, block);
                return nullptr;
            };
            std::string message;
            platform::runPrograms(machine, block, factory, "QUILEGA", message);
            ms = msSince(started);
            machine.setPresenter(window);
        }
    }
    std::filesystem::remove_all(work);
    return ms;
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
    // The same with the clock read: a paced wait counts ticks, the cut's wait reads the time.
    auto clockWait = [&](auto&& step) {
        const auto from = Clock::now();
        const double cpuFrom = cpuSeconds();
        while (Clock::now() < from + std::chrono::duration<double>(waitSeconds / 2))
            step();
        return 100 * (cpuSeconds() - cpuFrom) / (msSince(from) / 1000);
    };
    const double pacedPercent = clockWait([&] {
        std::int16_t left = 0, right = 0;
        machine.keyWaiting();
        support::mousePresses(machine, left, right);
        support::waitTicks(machine, 1);
    });
    const double cutPercent = clockWait([&] {
        std::int16_t left = 0, right = 0;
        support::mouseButtons(machine, left, right);
        machine.timeOfDay();
    });
    frontEnd.reset();
    const double titleFrameMs = titleMs();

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
    report("paced wait (% core)", pacedPercent, "%", 0.1 * slack);
    report("the cut's wait (% core)", cutPercent, "%", 0.1 * slack);
    report("start to first frame", startMs, "ms", 50 * timeSlack);
    report("resident memory", memoryMb, "MB", 40 * slack, !Sanitized);
    report("the title's first frame", titleFrameMs, "ms", 150 * timeSlack, titleFrameMs >= 0);
    return ok ? 0 : 1;
}
