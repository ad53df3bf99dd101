/*
 * Checks the rules that can be tried without a screen: the settings text, the colour-pair cycle
 * and the arrows of the options list. Settings go through the encoder and decoder as whole texts,
 * while the two step functions are driven from small tables of start and expected values. The
 * tests share no changing state, so they can run in any order.
 */
#include "text/main/options_colours.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "text/main/quil.h"

namespace text::main {
namespace {

using platform::Machine;
using platform::MachineConfig;

// The defaults of a colour display with Normal mode (0), Slow pace (0) and Dealer's choice (0).
const char* const DefaultFile = " 0 \r\n 2 \r\n 7 \r\n 1 \r\n 15 \r\n 4 \r\n 0 \r\n 0 \r\n 0 \r\n";

// The braces pick the vector's iterator-pair constructor, so each character becomes one byte, '\r'
// and '\x1a' included.
std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// The round trip compares encoded texts rather than structs, and its second set of values differs
// from the defaults in eight of nine places, so swapped fields would show.
TEST(SettingsFile, DefaultsGiveTheNineLinesAndReadBack) {
    Settings defaults{0, 2, 7, 1, 15, 4, 0, 0, 0};
    EXPECT_EQ(encodeSettings(defaults), DefaultFile);
    Settings chosen{0, 5, 0, 3, 1, 7, 1, 3, 4};
    auto back = decodeSettings(bytesOf(encodeSettings(chosen)));
    ASSERT_TRUE(back);
    EXPECT_EQ(encodeSettings(*back), encodeSettings(chosen));
}

// Nearly every damaged text is the default file with one fault, so a failure points at a single
// check.
TEST(SettingsFile, AFileNotWholeOrOutOfRangeIsIgnored) {
    const char* damaged[] = {
        "",
        " 0 \r\n 2 \r\n 7 \r\n 1 \r\n 15 \r\n 4 \r\n 0 \r\n 0 \r\n",                // eight lines
        " 0 \r\n 2 \r\n 7 \r\n 1 \r\n 15 \r\n 4 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n",  // ten
        " 8 \r\n 2 \r\n 7 \r\n 1 \r\n 15 \r\n 4 \r\n 0 \r\n 0 \r\n 0 \r\n",         // menuBg
        " 0 \r\n 16 \r\n 7 \r\n 1 \r\n 15 \r\n 4 \r\n 0 \r\n 0 \r\n 0 \r\n",        // tableFg
        " 0 \r\n 2 \r\n 7 \r\n 8 \r\n 15 \r\n 4 \r\n 0 \r\n 0 \r\n 0 \r\n",         // windowBg
        " 0 \r\n 2 \r\n 7 \r\n 1 \r\n-1 \r\n 4 \r\n 0 \r\n 0 \r\n 0 \r\n",          // adviceFg
        " 0 \r\n 2 \r\n 7 \r\n 1 \r\n 15 \r\n 4 \r\n 2 \r\n 0 \r\n 0 \r\n",         // practice
        " 0 \r\n 2 \r\n 7 \r\n 1 \r\n 15 \r\n 4 \r\n 0 \r\n 4 \r\n 0 \r\n",         // pace
        " 0 \r\n 2 \r\n 7 \r\n 1 \r\n 15 \r\n 4 \r\n 0 \r\n 0 \r\n 5 \r\n",         // game
        " 0 \r\n 2 \r\n 7x\r\n 1 \r\n 15 \r\n 4 \r\n 0 \r\n 0 \r\n 0 \r\n",         // junk
        " 0 \r\n 2.5 \r\n 7 \r\n 1 \r\n 15 \r\n 4 \r\n 0 \r\n 0 \r\n 0 \r\n",
        " 0 \r\n 2 \r\n 7 \r\n 1 \r\n 15 \r\n 4 \r\n 0 \r\n 0 \r\n 99999999999 \r\n",
    };
    for (const char* text : damaged)
        EXPECT_FALSE(decodeSettings(bytesOf(text))) << text;
    // The tops of the ranges, and a file an editor saved with bare lines and a Ctrl-Z.
    for (const char* text : {" 7 \r\n 15 \r\n 15 \r\n 7 \r\n 15 \r\n 7 \r\n 1 \r\n 3 \r\n 4 \r\n",
                             "0\n2\n7\n1\n15\n4\n0\n0\n0\n\x1a"})
        EXPECT_TRUE(decodeSettings(bytesOf(text))) << text;
}

TEST(ColourSteps, PairsGoRoundTheCycleAndAPairOutsideItStays) {
    using Pair = std::pair<std::int16_t, std::int16_t>;
    // Each target is the next row's start until {0, 7} returns to {7, 1}; {2, 5} lies outside the
    // cycle.
    const std::pair<Pair, Pair> steps[] = {
        {{7, 1}, {15, 1}}, {{15, 1}, {0, 3}}, {{0, 3}, {7, 4}}, {{7, 4}, {15, 4}},
        {{15, 4}, {1, 7}}, {{1, 7}, {0, 7}},  {{0, 7}, {7, 1}}, {{2, 5}, {2, 5}},
    };
    for (auto [from, to] : steps) {
        // The binding copies the pair, so the step leaves `from` intact for the failure message.
        auto [fg, bg] = from;
        nextColourPair(fg, bg);
        EXPECT_EQ(Pair(fg, bg), to) << from.first << "," << from.second;
    }
}

TEST(OptionsList, ArrowsSkipTheEmptyLinesAndWrap) {
    struct Case {
        std::int16_t line;
        int step;
        std::int16_t next;
    };
    for (Case c : {Case{1, -1, 14}, Case{14, 1, 1}, Case{2, 1, 4}, Case{4, -1, 2}, Case{7, 1, 9},
                   Case{9, -1, 7}, Case{13, 1, 14}, Case{14, -1, 13}})
        EXPECT_EQ(nextOptionsLine(c.line, c.step), c.next) << c.line << " " << c.step;
}

}  // namespace
}  // namespace text::main
