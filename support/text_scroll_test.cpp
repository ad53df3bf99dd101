/*
 * Checks scrollWindow against a page where each row has its own letter and attribute. Each test
 * marks the window's top-left cell with attribute 0x17, scrolls, and reads the page back through
 * saveScreen. Cells inside the window show what moved or went blank, and cells just outside it
 * show that the edges held.
 */
#include "support/text_scroll.h"

#include <gtest/gtest.h>

#include "support/text_screen.h"

namespace support {
namespace {

platform::MachineConfig textConfig() {
    platform::MachineConfig c;
    c.virtualClock = true;
    return c;
}

// Row and column count from 1; byte 0 is the character and 1 the attribute. Row 5, column 10
// starts at 4 * 160 + 9 * 2 = 658.
std::uint8_t cell(const ScreenBuffer& s, int row, int column, int byte) {
    return s[static_cast<std::size_t>((row - 1) * 160 + (column - 1) * 2 + byte)];
}

// A screen of letters: row r is all 'A' + r - 1 in attribute 0x20 + r, so moves show.
void letters(platform::Machine& m) {
    // Attributes run from 0x21 to 0x39, so 0x17 in a cell can't be left over from this fill.
    for (std::int16_t r = 1; r <= 25; ++r)
        writeStringAttr(m, 0, std::string(80, static_cast<char>('A' + r - 1)), r, 1,
                        static_cast<std::int16_t>(0x20 + r));
}

TEST(ScrollWindow, BlanksOrScrollsTheWindowInItsTopLeftCellsAttribute) {
    struct Case {
        const char* name;
        std::int16_t column1, row1, column2, row2, lines;
        // What row 5 and row 12 of column 10 hold afterwards: the character, or 0 for a blank
        // in the top-left cell's attribute.
        char row5, row12;
    };
    // With 2 lines, row 5 takes row 7's 'G', while row 12 would need row 14, past the window's
    // end. With 1 line and a window down to row 13, row 12 still finds row 13's 'M'.
    const Case cases[] = {
        {"0 lines blanks it all", 6, 4, 75, 20, 0, 0, 0},
        {"2 lines move up", 6, 4, 75, 12, 2, 'G', 0},
        {"1 line moves up", 6, 4, 75, 13, 1, 'F', 'M'},
        {"more lines than rows blank it", 6, 4, 75, 12, 40, 0, 0},
    };
    for (const Case& c : cases) {
        platform::Machine m(textConfig());
        letters(m);
        std::int16_t attr = 0x17;
        // Has to follow letters, which would otherwise paint over the marked cell.
        writeStringAttr(m, 0, "x", c.row1, c.column1, attr);
        scrollWindow(m, c.column1, c.row1, c.column2, c.row2, c.lines);
        ScreenBuffer s{};
        saveScreen(m, s);
        for (auto [row, want] : {std::pair{5, c.row5}, std::pair{12, c.row12}}) {
            if (want == 0) {
                EXPECT_EQ(cell(s, row, 10, 0), ' ') << c.name << " row " << row;
                EXPECT_EQ(cell(s, row, 10, 1), 0x17) << c.name << " row " << row;
            } else {
                EXPECT_EQ(cell(s, row, 10, 0), want) << c.name << " row " << row;
            }
        }
        // Outside the window nothing moves.
        EXPECT_EQ(cell(s, 5, 5, 0), 'E') << c.name;
        // Columns 5 and 76 border the window's 6 to 75, and row 21 lies just under the tallest
        // window.
        EXPECT_EQ(cell(s, 5, 76, 0), 'E') << c.name;
        EXPECT_EQ(cell(s, 21, 10, 0), 'U') << c.name;
        auto cursor = m.textVideo().cursor(0);
        // The cursor counts from 0, the window from 1.
        EXPECT_EQ(cursor.row, c.row1 - 1) << c.name;
        EXPECT_EQ(cursor.column, c.column1 - 1) << c.name;
    }
}

TEST(ScrollWindow, NeverWritesOffThePage) {
    platform::Machine m(textConfig());
    letters(m);
    writeStringAttr(m, 0, "x", 24, 70, 0x17);
    // Clipping leaves rows 24 to 25 and columns 70 to 80 to blank.
    scrollWindow(m, 70, 24, 200, 40, 0);
    ScreenBuffer s{};
    saveScreen(m, s);
    EXPECT_EQ(cell(s, 25, 80, 0), ' ');
    EXPECT_EQ(cell(s, 25, 80, 1), 0x17);
    EXPECT_EQ(cell(s, 23, 80, 0), 'W');
    // Page 1 starts right after page 0's last cell.
    EXPECT_EQ(m.textVideo().page(1)[0], ' ');
    // An attribute of 0x17 here would mean the blanking ran on into page 1.
    EXPECT_EQ(m.textVideo().page(1)[1], 0x07);
}

}  // namespace
}  // namespace support
