/*
 * Feeds literal byte strings to the line and number decoders and compares the whole vectors that
 * come back, covering mixed line ends, Ctrl-Z, empty input and the limits.
 */
#include "support/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace support {
namespace {

std::vector<std::uint8_t> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// The cases TextFile's own tests read from a handle: the bytes must read the same.
TEST(TextFileBytes, LinesEndAtCrLfCrOrLfAndCtrlZEndsTheFile) {
    struct Case {
        std::string content;
        std::size_t limit;
        std::vector<std::string> lines;
    };
    // The literals are split after \x1A because a hex escape would otherwise swallow the C that
    // follows as another digit.
    for (const Case& c : std::vector<Case>{
             {"A\r\nB\r\n", 10, {"A", "B"}},
             {"A\nB", 10, {"A", "B"}},
             {"A\rB\r\n\r\nC", 10, {"A", "B", "", "C"}},
             {"A\n\rB", 10, {"A", "", "B"}},
             {"A\r\nB\x1A"
              "C\r\n",
              10,
              {"A", "B"}},
             {"A\r\x1A\n", 10, {"A"}},
             {"\x1A"
              "junk",
              10,
              {}},
             {"", 10, {}},
             {"A\r\nB\r\nC", 2, {"A", "B"}},
         }) {
        EXPECT_EQ(textFileLines(bytes(c.content), c.limit), c.lines)
            << testing::PrintToString(c.content);
    }
}

TEST(TextFileBytes, NumbersReadLikeInput) {
    auto numbers = bytes(
        "  12, -3.5\r\n\r\n 4E2 abc 1D3,\t+.5\n7 , 8\x1A"
        "9");
    // The word abc counts as a number and reads as 0, the empty line adds nothing, and the 9
    // behind Ctrl-Z is not reached.
    EXPECT_EQ(textFileNumbers(numbers, 20),
              (std::vector<double>{12, -3.5, 400, 0, 1000, 0.5, 7, 8}));
    EXPECT_EQ(textFileNumbers(numbers, 2), (std::vector<double>{12, -3.5}));
    EXPECT_EQ(textFileNumbers(bytes(" \r\n\t"), 3), std::vector<double>{});
}

}  // namespace
}  // namespace support
