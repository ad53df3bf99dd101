// Measures the CPU a program uses while it waits for a key in real time, the way the programs
// wait: a key poll and a mouse poll between one-tick waits, and a plain key loop.
//   idle_cpu [SECONDS [LIMIT_PERCENT]]   exits 1 when the use is above the limit (default 0.1)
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

    using clock = std::chrono::steady_clock;
    auto start = clock::now();
    double cpuStart = cpuSeconds();
    auto until = start + std::chrono::duration<double>(seconds);
    std::int16_t left = 0, right = 0;
    while (clock::now() < until) {
        // Half the time like a paced wait, half like a menu waiting on a key.
        if ((std::chrono::duration<double>(clock::now() - start).count() / seconds) < 0.5) {
            machine.keyWaiting();
            support::mousePresses(machine, left, right);
            support::waitTicks(machine, 1);
        } else {
            machine.takeKey();
        }
    }
    double wall = std::chrono::duration<double>(clock::now() - start).count();
    double percent = 100.0 * (cpuSeconds() - cpuStart) / wall;
    std::printf("waited %.1f s for a key: %.3f%% of one core (limit %.3f%%)\n", wall, percent,
                limit);
    return percent <= limit ? 0 : 1;
}
