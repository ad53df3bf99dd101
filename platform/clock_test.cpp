/*
 * Moves the virtual clock by hand to check its tick count, date and time of day, sends calendar
 * dates through day numbers and back, and compares the host-driven clock with itself inside loose
 * bounds, since its time can't be fixed.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(VirtualClock, TicksRunAtTheBiosRateAndStartAgainAtMidnight) {
    VirtualClock clock;
    clock.set(Date{1993, 12, 31}, TimeOfDay{23, 59, 59, 0});
    std::uint32_t before = clock.biosTicks();
    // A second is about 18.2 ticks, so one second before midnight the count is at most 19 short of
    // a full day.
    EXPECT_GE(before, TicksPerDay - 19);
    EXPECT_LT(before, TicksPerDay);

    clock.advanceTicks(TicksPerDay - before);
    EXPECT_EQ(clock.biosTicks(), 0u);
    EXPECT_EQ(clock.date().year, 1994);
    EXPECT_EQ(clock.date().month, 1);
    EXPECT_EQ(clock.date().day, 1);
    EXPECT_EQ(clock.timeOfDay().hours, 0);

    // Time that elapses never goes back, even though the tick count did.
    EXPECT_EQ(clock.elapsedCycles(), std::uint64_t{TicksPerDay - before} * CyclesPerTick);
}

TEST(VirtualClock, EighteenPointTwoTicksASecond) {
    VirtualClock clock;
    clock.set(Date{1993, 3, 15}, TimeOfDay{0, 0, 0, 0});
    clock.advanceTicks(182);
    TimeOfDay t = clock.timeOfDay();
    EXPECT_EQ(t.seconds, 9);
    EXPECT_EQ(t.hundredths, 99);  // 182 ticks are 9.9966 seconds
    clock.advanceToNextTick();
    EXPECT_EQ(clock.biosTicks(), 183u);
    clock.advanceCycles(10);
    // Already ten cycles into tick 183, so this moves less than a whole tick.
    clock.advanceToNextTick();
    EXPECT_EQ(clock.biosTicks(), 184u);
}

TEST(Calendar, DaysAndDatesRoundTrip) {
    // Includes a leap day and the day after one in a century year that is a leap year.
    for (Date d : {Date{1970, 1, 1}, Date{1980, 1, 1}, Date{1992, 2, 29}, Date{2000, 3, 1},
                   Date{2026, 12, 21}}) {
        Date back = dateFromDays(daysFromDate(d));
        EXPECT_EQ(back.year, d.year);
        EXPECT_EQ(back.month, d.month);
        EXPECT_EQ(back.day, d.day);
    }
    EXPECT_EQ(daysFromDate(Date{1970, 1, 2}), 1);
}

TEST(RealClock, TicksFollowTheTimeOfDay) {
    RealClock clock;
    TimeOfDay t = clock.timeOfDay();
    double seconds = t.hours * 3600 + t.minutes * 60 + t.seconds;
    double ticks = clock.biosTicks();
    // Unless midnight falls between the two reads.
    if (seconds > 1) {
        // The tolerance covers the dropped hundredths and the length of a tick.
        EXPECT_NEAR(ticks / 18.2065, seconds, 1.5);
    }
    // One tick is about 0.055 seconds.
    EXPECT_LE(clock.secondsToNextTick(), 0.06);
}

}  // namespace
}  // namespace platform
