// The random draws of the rules, behind an interface so that a test can script them and a
// program can draw from the machine's generator.
#pragma once

#include "platform/machine.h"

namespace support {

class Chance {
  public:
    virtual ~Chance() = default;
    // Reseeds the generator from the clock, as the rules do just before most draws.
    virtual void reseed() = 0;
    // A whole number 0 .. n - 1.
    virtual int random(int n) = 0;
};

// What a reseed reads from the clock.
enum class ReseedSource {
    // The tick timer's seconds since midnight, as most game modules reseed.
    TickTimer,
    // The seconds (0..59) of the clock's time of day, as hold 'em mostly reseeds.
    ClockSeconds,
};

// The machine's one generator. Two of these over one machine draw from the same sequence, so a
// module that reseeds from both sources keeps one of each.
class MachineChance : public Chance {
  public:
    MachineChance(platform::Machine& machine, ReseedSource source)
        : machine_(machine), source_(source) {}
    void reseed() override;
    int random(int n) override;

  private:
    platform::Machine& machine_;
    ReseedSource source_;
};

}  // namespace support
