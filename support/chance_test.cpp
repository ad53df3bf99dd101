/*
 * Checks both reseed sources by comparing three draws from the machine with those of a separate
 * generator that is given the expected seed directly.
 */
#include "support/chance.h"

#include <gtest/gtest.h>

namespace support {
namespace {

TEST(MachineChance, ReseedsWithTheSingleNumberItsSourceReads) {
    struct Case {
        ReseedSource source;
        float seed;
    };
    // At 10:20:37 the timer has counted 677956 ticks, 37237.0039 seconds in single precision.
    const Case cases[] = {
        {ReseedSource::TickTimer, 37237.00390625f},
        {ReseedSource::ClockSeconds, 37},
    };
    for (const Case& c : cases) {
        platform::MachineConfig config;
        // Both generators start from 5, so a difference in the draws can come only from the number
        // passed at the reseed.
        config.seed = 5;
        platform::Machine m(config);
        m.virtualClock()->set(platform::Date{1993, 3, 15}, platform::TimeOfDay{10, 20, 37, 0});
        MachineChance chance(m, c.source);
        platform::Random expected(5);
        chance.reseed();
        expected.reseed(c.seed);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(chance.random(1000000), expected.random(1000000)) << c.seed;
    }
}

}  // namespace
}  // namespace support
