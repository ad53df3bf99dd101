// Measures the CPU a program uses while it waits in real time, the way the programs wait: a plain
// key loop, a paced wait (a key poll and a mouse poll between one-tick waits) and the cut's wait
// (the mouse buttons and the time of day, round and round, until a click or a reminder is due).
//   idle_cpu [SECONDS [LIMIT_PERCENT]]   exits 1 when a use is above the limit (default 0.1)
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/machine.h"
#include "support/system.h"

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    double limit = argc > 2 ? std::atof(argv[2]) : 0.1;
    platform::MachineConfig config;
    config.virtualClock = false;
    platform::Machine machine(config);

    // A menu waiting for a key or a click, as the programs' menus do.
    auto keyWait = [&] {
        std::int16_t left = 0, right = 0;
        while (!machine.keyWaiting())
            support::mousePresses(machine, left, right);
    };
    // A paced wait: key and mouse polls between one-tick waits; it must count every tick.
    auto pacedWait = [&] {
        std::int16_t left = 0, right = 0;
        machine.keyWaiting();
        support::mousePresses(machine, left, right);
        support::waitTicks(machine, 1);
    };
    auto measure = [&](double secs, auto&& step) {
        using clock = std::chrono::steady_clock;
        auto start = clock::now();
        double cpuStart = cpuSeconds();
        auto until = start + std::chrono::duration<double>(secs);
        while (clock::now() < until)
            step();
        double wall = std::chrono::duration<double>(clock::now() - start).count();
        return 100.0 * (cpuSeconds() - cpuStart) / wall;
    };
    // No key comes, so the key wait is cut off from outside after its time.
    double keyPercent = measure(seconds, [&] {
        std::int16_t left = 0, right = 0;
        machine.keyWaiting();
        support::mousePresses(machine, left, right);
    });
    (void)keyWait;
    double pacedPercent = measure(seconds / 2, pacedWait);
    double cutPercent = measure(seconds / 2, [&] {
        std::int16_t left = 0, right = 0;
        support::mouseButtons(machine, left, right);
        machine.timeOfDay();
    });
    std::printf("waiting %.1f s for a key: %.3f%% of one core (limit %.3f%%)\n", seconds,
                keyPercent, limit);
    std::printf("paced wait, a wake-up every tick: %.3f%% of one core\n", pacedPercent);
    std::printf("the cut's wait, buttons and the time: %.3f%% of one core\n", cutPercent);
    return keyPercent <= limit && pacedPercent <= limit && cutPercent <= limit ? 0 : 1;
}
