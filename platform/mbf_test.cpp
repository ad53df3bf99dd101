/*
 * Checks the conversion between floats and MBF doubles with tables of Fixture pairs and a
 * round-trip sweep. The hand-made pairs run both ways. The rounding table only reads and the range
 * table only writes, because there several inputs share one result and the way back need not
 * return the input.
 */
#include "platform/mbf.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace platform {
namespace {

using Bytes = std::array<std::uint8_t, 8>;

const float Inf = std::numeric_limits<float>::infinity();
// One float step below 2^127, that is 2^127 - 2^103: the largest float that is written exactly,
// since 2^127 itself already becomes MbfMax.
const float LargestMbf = std::nextafter(std::ldexp(1.0f, 127), 0.0f);
const Bytes Zero = {0, 0, 0, 0, 0, 0, 0, 0};
// No float has this value, so it reads back as 2^127 and cannot stand in the two-way table.
const Bytes MbfMax = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF};
// Differs from MbfMax only in the sign bit of byte 6: the most negative value, not the smallest
// magnitude.
const Bytes MbfMin = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

struct Fixture {
    float value;
    Bytes bytes;
};

// Worked out by hand; each maps both ways exactly.
TEST(MbfDouble, MatchesHandMadeFixtures) {
    // 10 is 0.625 x 2^4, so byte 7 is 0x80 + 4 = 0x84. 0.625 is 0.101 in binary, a top byte of
    // 0xA0, and the sign 0 in place of the leading 1 leaves 0x20.
    const std::vector<Fixture> fixtures = {
        {1.0f, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x81}},
        {-1.0f, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x81}},
        {0.5f, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80}},
        {-0.75f, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x80}},
        {10.0f, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x84}},
        {250.0f, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7A, 0x88}},
        {5000.0f, {0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x1C, 0x8D}},
        // All 24 bits of a float in use.
        {0.1f, {0x00, 0x00, 0x00, 0x00, 0xCD, 0xCC, 0x4C, 0x7D}},
        {LargestMbf, {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x7F, 0xFF}},
        // A float denormal, still in range.
        {std::ldexp(1.0f, -128), {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}},
    };
    for (const auto& f : fixtures) {
        EXPECT_EQ(toMbfDouble(f.value), f.bytes) << "value " << f.value;
        EXPECT_EQ(fromMbfDouble(f.bytes), f.value) << "value " << f.value;
    }
}

TEST(MbfDouble, ReadingRoundsToNearestEven) {
    // With exponent byte 0x81 the lowest 32 bits are dropped, so 0x80 in byte 3 is exactly half.
    // With exponent byte 0x01 two more bits go, 34 in all, and half is 0x02 in byte 4.
    const std::vector<Fixture> fixtures = {
        // 1 + 2^-24: a tie, kept even.
        {1.0f, {0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x81}},
        // The same and the lowest mantissa bit: above the tie.
        {std::nextafter(1.0f, 2.0f), {0x01, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x81}},
        // 1 + 2^-23 + 2^-24: a tie from odd, up to even.
        {1.0f + std::ldexp(1.0f, -22), {0x00, 0x00, 0x00, 0x80, 0x01, 0x00, 0x00, 0x81}},
        // The carry reaches the exponent.
        {2.0f, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x81}},
        {-2.0f, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x81}},
        {std::ldexp(1.0f, 127), MbfMax},
        // Into float denormals, where fewer bits are kept: a tie, then just above it.
        {std::ldexp(1.0f, -128), {0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x01}},
        {std::ldexp(1.0f, -128) + std::ldexp(1.0f, -149),
         {0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x01}},
        // Exponent 0 is 0 whatever the rest holds.
        {0.0f, {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0x00}},
    };
    for (const auto& f : fixtures) {
        EXPECT_EQ(fromMbfDouble(f.bytes), f.value) << "value " << f.value;
    }
}

TEST(MbfDouble, WritesOutOfRangeFloatsAsZeroOrTheLargest) {
    // 2^-128 has exponent byte 1, so the next float below it would need 0 and is written as zero.
    // 3.4e38 would need 256 and saturates.
    const std::vector<Fixture> fixtures = {
        {-0.0f, Zero},
        {std::numeric_limits<float>::quiet_NaN(), Zero},
        {std::numeric_limits<float>::denorm_min(), Zero},
        {std::nextafter(std::ldexp(1.0f, -128), 0.0f), Zero},
        {-std::ldexp(1.0f, -129), Zero},
        {std::ldexp(1.0f, 127), MbfMax},
        {3.4e38f, MbfMax},
        {Inf, MbfMax},
        {-3.4e38f, MbfMin},
        {-Inf, MbfMin},
    };
    for (const auto& f : fixtures) {
        EXPECT_EQ(toMbfDouble(f.value), f.bytes) << "value " << f.value;
    }
}

TEST(MbfDouble, RoundTripsEveryFloatInRange) {
    std::vector<float> values = {0.0f,
                                 1.0f,
                                 -1.0f,
                                 0.5f,
                                 250.0f,
                                 5000.0f,
                                 30000.0f,
                                 -123.25f,
                                 1e-20f,
                                 1.7e38f,
                                 std::numeric_limits<float>::min(),
                                 std::ldexp(1.0f, -127),
                                 std::ldexp(-3.0f, -129)};
    // A spread over every exponent and many mantissas, both signs.
    for (std::uint32_t bits = 0x00200000; bits < 0x7F000000; bits += 0x0001F3A7) {
        // The bits start at 2^-128, the smallest magnitude not written as zero, and stop before
        // 2^127. The odd step varies the low mantissa bits too.
        float v = std::bit_cast<float>(bits);
        values.push_back(v);
        values.push_back(-v);
    }
    for (float v : values) {
        Bytes bytes = toMbfDouble(v);
        // Compared as bits because 0.0f == -0.0f. Negative zero is not among the values, since it
        // comes back as positive zero.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(fromMbfDouble(bytes)),
                  std::bit_cast<std::uint32_t>(v))
            << "value " << v;
    }
}

}  // namespace
}  // namespace platform
