#include "platform/backends/terminal/terminal_cells.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TerminalCells, PcColoursInAnsiOrder) {
    // black, blue, green, cyan, red, magenta, brown, white
    const int ansi[] = {0, 4, 2, 6, 1, 5, 3, 7};
    for (int pc = 0; pc < 8; ++pc) {
        EXPECT_EQ(ansiColour(pc), ansi[pc]) << pc;
    }
}

TEST(TerminalCells, ColourAttributes) {
    struct Case {
        std::uint8_t attribute;
        bool sixteen;
        CellStyle expected;
    };
    const Case cases[] = {
        {0x07, true, {7, 0}},
        {0x1F, true, {15, 4}},              // bright white on blue
        {0x4E, true, {11, 1}},              // yellow on red
        {0x4E, false, {3, 1, true}},        // 8 colours: brown in bold
        {0x02, false, {2, 0}},              // green on black, not bold
        {0x9C, true, {9, 4, false, true}},  // blinking bright red on blue
        {0xF0, true, {0, 7, false, true}},  // bit 7 blinks; the background stays 0..7
    };
    for (const Case& c : cases) {
        EXPECT_EQ(colourStyle(c.attribute, c.sixteen), c.expected) << int(c.attribute);
    }
}

TEST(TerminalCells, MonochromeAttributesAsTheAdapterShowsThem) {
    auto mono = [](bool bold, bool blink, bool underline, bool reverse, bool invisible) {
        return CellStyle{-1, -1, bold, blink, underline, reverse, invisible};
    };
    struct Case {
        std::uint8_t attribute;
        CellStyle expected;
    };
    const Case cases[] = {
        {0x07, mono(false, false, false, false, false)},
        {0x0F, mono(true, false, false, false, false)},
        {0x00, mono(false, false, false, false, true)},
        {0x70, mono(false, false, false, true, false)},
        {0xF0, mono(false, true, false, true, false)},
        {0x01, mono(false, false, true, false, false)},
        {0x09, mono(true, false, true, false, false)},
        {0x87, mono(false, true, false, false, false)},
        {0x1E, mono(true, false, false, false, false)},  // colours mean nothing but bright
    };
    for (const Case& c : cases) {
        EXPECT_EQ(monochromeStyle(c.attribute), c.expected) << int(c.attribute);
    }
}

TEST(TerminalCells, MouseCursorSwapsColours) {
    EXPECT_EQ(swappedColours(0x07), 0x70);
    EXPECT_EQ(swappedColours(0x1E), 0x69);  // intensity stays with the foreground
    EXPECT_EQ(swappedColours(0x9F), 0xF9);
}

TEST(TerminalCells, CursorShape) {
    struct Case {
        std::uint16_t shape;
        int cellHeight;
        CursorLook expected;
    };
    const Case cases[] = {
        {0x0607, 8, CursorLook::Underline},   // the colour default
        {0x0B0C, 14, CursorLook::Underline},  // the monochrome default
        {0x0707, 8, CursorLook::Underline},
        {0x0007, 8, CursorLook::Block},
        {0x050C, 14, CursorLook::Block},
        {0x0507, 8, CursorLook::Block},
        {0x2607, 8, CursorLook::Hidden},  // bit 5 of the start line
        {0x2000, 8, CursorLook::Hidden},
        {0x0706, 8, CursorLook::Hidden},     // starts after it ends
        {0x0B0C, 8, CursorLook::Hidden},     // starts past the cell
        {0x060F, 8, CursorLook::Underline},  // the end is cut at the cell's last line
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cursorLook(c.shape, c.cellHeight), c.expected) << std::hex << c.shape;
    }
}

}  // namespace
}  // namespace platform
