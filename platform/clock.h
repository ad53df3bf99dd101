// The PC's clocks: the BIOS tick count (1193182/65536 ticks a second since midnight, back to 0
// at midnight), the time of day and date, and the real-time clock. A real source and a virtual one.
#pragma once

#include <cstdint>

namespace platform {

constexpr std::uint64_t PitHz = 1193182;
constexpr std::uint64_t CyclesPerTick = 65536;
// The BIOS resets its count when it reaches 1800B0h: a day is this many ticks.
constexpr std::uint32_t TicksPerDay = 0x1800B0;
constexpr std::uint64_t CyclesPerDay = std::uint64_t{TicksPerDay} * CyclesPerTick;

struct Date {
    int year = 1980;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
};

struct TimeOfDay {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;

    virtual bool isVirtual() const = 0;
    // PIT cycles since the clock was made; never goes back, not even at midnight.
    virtual std::uint64_t elapsedCycles() const = 0;
    virtual std::uint32_t biosTicks() const = 0;
    virtual TimeOfDay timeOfDay() const = 0;
    virtual Date date() const = 0;
};

// The host's local time.
class RealClock final : public Clock {
  public:
    RealClock();
    bool isVirtual() const override { return false; }
    std::uint64_t elapsedCycles() const override;
    std::uint32_t biosTicks() const override;
    TimeOfDay timeOfDay() const override;
    Date date() const override;
    // Host seconds until the tick count next changes (0 to one tick).
    double secondsToNextTick() const;

  private:
    double startSeconds_;
};

// Time that moves only when told to. It starts at a fixed date and time so that runs repeat.
class VirtualClock final : public Clock {
  public:
    VirtualClock();
    bool isVirtual() const override { return true; }
    std::uint64_t elapsedCycles() const override { return elapsed_; }
    std::uint32_t biosTicks() const override {
        return static_cast<std::uint32_t>(cyclesOfDay_ / CyclesPerTick);
    }
    TimeOfDay timeOfDay() const override;
    Date date() const override;

    void set(Date date, TimeOfDay time);
    void advanceCycles(std::uint64_t cycles);
    void advanceTicks(std::uint64_t ticks) { advanceCycles(ticks * CyclesPerTick); }
    // To the start of the next tick.
    void advanceToNextTick();

  private:
    std::uint64_t elapsed_ = 0;
    long dayNumber_ = 0;             // days since 1970-01-01
    std::uint64_t cyclesOfDay_ = 0;  // < CyclesPerDay
};

// Days since 1970-01-01 and back (proleptic Gregorian calendar).
long daysFromDate(Date date);
Date dateFromDays(long days);

}  // namespace platform
