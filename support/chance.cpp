/*
 * Turns one clock reading, chosen at construction, into a seed for the machine's shared generator;
 * draws then pass straight through to that same generator.
 */
#include "support/chance.h"

#include "platform/clock.h"

namespace support {

void MachineChance::reseed() {
    double seed = 0;
    if (source_ == ReseedSource::TickTimer) {
        seed =
            machine_.biosTicks() * static_cast<double>(platform::CyclesPerTick) / platform::PitHz;
    } else {
        seed = machine_.timeOfDay().seconds;
    }
    // The language hands its generator a single-precision number.
    machine_.random().reseed(static_cast<float>(seed));
}

int MachineChance::random(int n) {
    return machine_.random().random(n);
}

}  // namespace support
