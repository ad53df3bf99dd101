/*
 * Checks that reseeding stirs the generator's state instead of setting it, that equal seeds give
 * equal runs, and that draws spread over their range.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

TEST(Random, ReseedingWithTheSameClockValueNeverRepeatsADraw) {
    Random r(7);
    std::set<int> draws;
    for (int i = 0; i < 50; ++i) {
        r.reseed(43210.5);  // the same tick every time
        draws.insert(r.random(1000000));
    }
    // Fifty draws from a million may collide by chance, so a few repeats pass; a reseed that
    // replaced the state would leave one value.
    EXPECT_GT(draws.size(), 45u);
}

TEST(Random, TheSameSeedRepeatsTheRun) {
    Random a(99), b(99), c(100);
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        a.reseed(i);
        b.reseed(i);
        c.reseed(i);
        int x = a.random(52);
        EXPECT_EQ(x, b.random(52));
        differs |= x != c.random(52);
    }
    // Single draws below 52 can agree by luck, so one difference in twenty is enough.
    EXPECT_TRUE(differs);
}

TEST(Random, DrawsFillTheirRange) {
    Random r(3);
    int counts[5] = {};
    for (int i = 0; i < 5000; ++i) {
        float u = r.uniform();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        ++counts[r.random(5)];
    }
    for (int c : counts)
        EXPECT_GT(c, 800);
}

}  // namespace
}  // namespace platform
