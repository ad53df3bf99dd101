#include "support/text_screen.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace support {
namespace {

using platform::MachineConfig;
using platform::TextVideo;

MachineConfig textConfig(bool monochrome = false) {
    MachineConfig c;
    c.virtualClock = true;
    c.monochrome = monochrome;
    return c;
}

constexpr std::uint8_t MarkChar = '.';
constexpr std::uint8_t MarkAttr = 0x02;

// Every cell of every page marked, so that a cell the routine leaves alone can be told from one
// it blanked.
void markAllPages(Machine& m) {
    TextVideo& video = m.textVideo();
    for (int p = 0; p < TextVideo::Pages; ++p) {
        for (int i = 0; i < TextVideo::PageBytes; i += 2) {
            video.page(p)[i] = MarkChar;
            video.page(p)[i + 1] = MarkAttr;
        }
    }
}

std::vector<std::uint8_t> memoryOf(const Machine& m) {
    const std::uint8_t* start = m.textVideo().page(0);
    return {start, start + TextVideo::Pages * TextVideo::PageBytes};
}

std::size_t at(int page, int row, int column) {
    return static_cast<std::size_t>(page * TextVideo::PageBytes + (row - 1) * 160 +
                                    (column - 1) * 2);
}

// Row ROW of page 0 from COLUMN on, COUNT characters.
std::string charsAt(const Machine& m, int row, int column, int count) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += static_cast<char>(m.textVideo().page(0)[at(0, row, column + i)]);
    return s;
}

TEST(TextAttribute, ForegroundsAbove15Blink) {
    struct Case {
        std::int16_t fg, bg, attr;
    };
    for (Case c : {Case{20, 9, 148}, Case{7, 0, 0x07}, Case{15, 7, 0x7F}, Case{31, 15, 0xFF},
                   Case{16, 0, 0x80}, Case{33, 2, 0x21}}) {
        std::int16_t attr = -1;
        makeAttribute(c.fg, c.bg, attr);
        EXPECT_EQ(attr, c.attr) << c.fg << "," << c.bg;
    }
}

TEST(TextWrite, WritesOnItsPageWrapsAtColumn80AndDropsCellsOffThePage) {
    for (bool monochrome : {false, true}) {
        Machine m(textConfig(monochrome));
        markAllPages(m);
        std::vector<std::uint8_t> expected = memoryOf(m);
        auto expect = [&](int page, int row, int column, std::string_view text, std::uint8_t attr) {
            for (std::size_t i = 0; i < text.size(); ++i) {
                expected[at(page, row, column) + 2 * i] = static_cast<std::uint8_t>(text[i]);
                expected[at(page, row, column) + 2 * i + 1] = attr;
            }
        };
        writeStringAttr(m, 0, "Hello", 3, 78, 0x11E);  // the low byte is the attribute
        expect(0, 3, 78, "Hello", 0x1E);
        writeStringAttr(m, 2, "\xC9page", 1, 1, 0x70);
        expect(2, 1, 1, "\xC9page", 0x70);
        // Past the last cell and before the first nothing is written, not even the gap between
        // two pages or the page before.
        writeStringAttr(m, 0, "ABCD", 25, 79, 0x07);
        expect(0, 25, 79, "AB", 0x07);
        writeStringAttr(m, 1, "XY", 0, 80, 0x07);
        expect(1, 1, 1, "Y", 0x07);
        writeStringAttr(m, 4, "no", 1, 1, 0x07);
        writeStringAttr(m, -1, "no", 1, 1, 0x07);
        writeStringAttr(m, 0, "", 1, 1, 0x07);
        EXPECT_EQ(memoryOf(m), expected) << "monochrome " << monochrome;
    }
}

TEST(TextRead, CopiesCharactersOnlyAndNoMoreThanTheBufferHolds) {
    Machine m(textConfig());
    writeStringAttr(m, 1, "Hi there", 2, 78, 0x4F);
    struct Case {
        std::int16_t page, n;
        std::string buffer, read;
    };
    for (const Case& c : {Case{1, 10, "  ", "Hi"}, Case{1, 4, "......", "Hi t.."},
                          Case{1, 0, "..", ".."}, Case{4, 2, "..", ".."}, Case{0, 2, "..", "  "}}) {
        std::string buffer = c.buffer;
        readScreenCells(m, c.page, buffer, 2, 78, c.n);
        EXPECT_EQ(buffer, c.read) << "page " << c.page << " n " << c.n;
    }
}

TEST(TextScreenBuffer, SavesAndRestoresPageZeroCellByCell) {
    Machine m(textConfig());
    writeStringAttr(m, 0, "A", 1, 1, 0x1E);
    writeStringAttr(m, 0, "Z", 25, 80, 0x4F);
    ScreenBuffer saved{};
    saveScreen(m, saved);
    EXPECT_EQ(saved[0], 'A');
    EXPECT_EQ(saved[1], 0x1E);
    EXPECT_EQ(saved[3998], 'Z');
    EXPECT_EQ(saved[3999], 0x4F);

    std::vector<std::uint8_t> before = memoryOf(m);
    markAllPages(m);
    restoreScreen(m, saved);
    std::vector<std::uint8_t> after = memoryOf(m);
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + 4000, before.begin()));
    // Only the cells: the rest of the pages keeps what it had.
    EXPECT_EQ(after[4000], MarkChar);
    EXPECT_EQ(after[at(1, 1, 1)], MarkChar);
}

constexpr std::int16_t Left = 10, Right = 19, Top = 5, Bottom = 6;  // an interior 10 wide

TEST(WindowBox, ATitleShowsInBracketsOnlyWithACellOfLineToSpare) {
    struct Case {
        std::string title, topRow;
    };
    for (const Case& c : {Case{"Seventy", "\xC9[Seventy]\xCD\xBB"},
                          Case{"Eighty!!", "\xC9" + std::string(10, '\xCD') + "\xBB"},
                          Case{"", "\xC9" + std::string(10, '\xCD') + "\xBB"}}) {
        Machine m(textConfig());
        markAllPages(m);
        drawWindowBox(m, Left, Top, Right, Bottom, c.title, 2, 0, 14, 1, 0);
        EXPECT_EQ(charsAt(m, Top - 1, Left - 2, 14), "." + c.topRow + ".") << c.title;
        for (int row = Top; row <= Bottom; ++row)
            EXPECT_EQ(charsAt(m, row, Left - 2, 14), ".\xBA" + std::string(10, ' ') + "\xBA.");
        EXPECT_EQ(charsAt(m, Bottom + 1, Left - 2, 14),
                  ".\xC8" + std::string(10, '\xCD') + "\xBC.");
        EXPECT_EQ(charsAt(m, Bottom + 2, Left - 2, 14), std::string(14, '.'));
        EXPECT_EQ(m.textVideo().page(0)[at(0, Top, Left) + 1], 0x1E);
    }
}

TEST(WindowBox, EachStyleHasItsFrame) {
    struct Case {
        std::int16_t style;
        std::string top, middle, bottom;
    };
    for (const Case& c :
         {Case{0, "   ", "   ", "   "}, Case{1, "\xDA\xC4\xBF", "\xB3 \xB3", "\xC0\xC4\xD9"},
          Case{2, "\xC9\xCD\xBB", "\xBA \xBA", "\xC8\xCD\xBC"},
          Case{3, "\xD6\xC4\xB7", "\xBA \xBA", "\xD3\xC4\xBD"},
          Case{4, "\xD5\xCD\xB8", "\xB3 \xB3", "\xD4\xCD\xBE"},
          Case{9, "\xD5\xCD\xB8", "\xB3 \xB3", "\xD4\xCD\xBE"}}) {
        Machine m(textConfig());
        drawWindowBox(m, 3, 3, 3, 3, "", c.style, 0, 7, 0, 0);
        EXPECT_EQ(charsAt(m, 2, 2, 3), c.top) << "style " << c.style;
        EXPECT_EQ(charsAt(m, 3, 2, 3), c.middle) << "style " << c.style;
        EXPECT_EQ(charsAt(m, 4, 2, 3), c.bottom) << "style " << c.style;
    }
}

TEST(WindowBox, AMonochromeDisplayDrawsOnPageZeroWhateverThePage) {
    for (bool monochrome : {false, true}) {
        Machine m(textConfig(monochrome));
        drawWindowBox(m, 5, 5, 8, 6, "", 1, 0, 7, 0, 2);
        int drawn = monochrome ? 0 : 2;
        EXPECT_EQ(m.textVideo().page(drawn)[at(0, 4, 4)], 0xDA) << "monochrome " << monochrome;
        EXPECT_EQ(m.textVideo().page(2 - drawn)[at(0, 4, 4)], ' ') << "monochrome " << monochrome;
    }
}

TEST(WindowBox, TheShadowIsBlackBlanksOneRowDownAndTwoColumnsLeft) {
    Machine m(textConfig());
    markAllPages(m);
    std::int16_t frameAttr = 0;
    makeAttribute(30, 1, frameAttr);  // blinking yellow on blue; the shadow never blinks
    drawWindowBox(m, Left, Top, Right, Bottom, "", 1, 2, 30, 1, 0);
    const std::uint8_t* page = m.textVideo().page(0);
    for (int row = 1; row <= TextVideo::Rows; ++row) {
        for (int column = 1; column <= TextVideo::Columns; ++column) {
            bool frame =
                row >= Top - 1 && row <= Bottom + 1 && column >= Left - 1 && column <= Right + 1;
            bool shadow =
                (row >= Top && row <= Bottom + 1 && column >= Left - 3 && column <= Left - 2) ||
                (row == Bottom + 2 && column >= Left - 3 && column <= Right - 1);
            std::uint8_t attr = page[at(0, row, column) + 1];
            if (frame) {
                EXPECT_EQ(attr, frameAttr) << row << "," << column;
            } else if (shadow) {
                EXPECT_EQ(page[at(0, row, column)], ' ') << row << "," << column;
                EXPECT_EQ(attr, 14) << row << "," << column;
            } else {
                EXPECT_EQ(attr, MarkAttr) << row << "," << column;
            }
        }
    }
}

TEST(WindowBox, GrowingFromTheCentreEndsAtTheFullWindow) {
    struct Case {
        std::int16_t left, top, right, bottom, flags;
        std::uint64_t cellsDrawn;
    };
    // Interior 10x2: 8x2 after one step of three columns each way, then 10x2, each with its
    // frame (and shadow). Interior 1x1: full at the first step. Interior 3x6: 3x4, then 3x6, the
    // rows reaching their edges after the columns.
    for (Case c : {Case{Left, Top, Right, Bottom, 1, 10 * 4 + 12 * 4},
                   Case{Left, Top, Right, Bottom, 3, 10 * 4 + 12 * 4 + (6 + 10) + (6 + 12)},
                   Case{30, 12, 30, 12, 1, 9}, Case{10, 5, 12, 10, 1, 5 * 6 + 5 * 8}}) {
        Machine grown(textConfig()), drawn(textConfig());
        markAllPages(grown);
        markAllPages(drawn);
        std::uint64_t start = grown.textVideo().generation();
        drawWindowBox(grown, c.left, c.top, c.right, c.bottom, "Title", 2, c.flags, 15, 4, 0);
        drawWindowBox(drawn, c.left, c.top, c.right, c.bottom, "Title", 2, c.flags & ~1, 15, 4, 0);
        EXPECT_EQ(memoryOf(grown), memoryOf(drawn)) << "flags " << c.flags;
        EXPECT_EQ(grown.textVideo().generation() - start, 2 * c.cellsDrawn) << "flags " << c.flags;
    }
}

// Keeps, at each present, which stripes (cells counted from 0, modulo 8) are wholly wiped.
struct StripeWatch : platform::Presenter {
    std::uint8_t attr;
    std::vector<std::vector<int>> shown;
    bool partial = false;
    explicit StripeWatch(std::uint8_t a) : attr(a) {}
    void present(const Machine& m) override {
        const std::uint8_t* page = m.textVideo().page(0);
        std::vector<int> wiped;
        for (int stripe = 0; stripe < 8; ++stripe) {
            int blanks = 0;
            for (int cell = stripe; cell < 2000; cell += 8)
                blanks += page[cell * 2] == ' ' && page[cell * 2 + 1] == attr;
            if (blanks == 250) wiped.push_back(stripe);
            partial |= blanks != 0 && blanks != 250;
        }
        shown.push_back(wiped);
    }
};

struct StillFrameClock : platform::FrameClock {
    double seconds() override { return 0; }
    void sleep(double) override {}
};

TEST(Wipe, BlanksEveryCellOnceInEightStripesShownATickApart) {
    for (bool monochrome : {false, true}) {
        Machine m(textConfig(monochrome));
        markAllPages(m);
        StillFrameClock frames;
        StripeWatch watch(0x1F);
        m.setFrameClock(&frames);
        m.setPresenter(&watch);
        m.present();
        watch.shown.clear();
        std::uint64_t writes = m.textVideo().generation();
        std::uint32_t ticks = m.clock().biosTicks();

        wipeScreen(m, 0x11F);

        std::vector<std::vector<int>> expected;
        std::set<int> wiped;
        for (int stripe : {0, 7, 1, 6, 2, 5, 3, 4}) {
            wiped.insert(stripe);
            expected.emplace_back(wiped.begin(), wiped.end());
        }
        EXPECT_EQ(watch.shown, expected) << "monochrome " << monochrome;
        EXPECT_FALSE(watch.partial);
        EXPECT_EQ(m.textVideo().generation() - writes, 2u * 2000u);
        EXPECT_EQ(m.clock().biosTicks() - ticks, 8u);
        EXPECT_EQ(m.textVideo().page(0)[4000], MarkChar);  // the page's cells only
        m.setPresenter(nullptr);
    }
}

TEST(DisplayTest, OnlyTheMonochromeTextModeIsNotColour) {
    struct Case {
        int mode;
        std::int16_t result;
    };
    for (Case c : {Case{7, 0}, Case{3, -1}, Case{2, -1}, Case{Machine::EgaMode, -1}}) {
        Machine m(textConfig(c.mode == 7));
        m.setVideoMode(c.mode);
        std::int16_t result = 5;
        colourDisplayTest(m, result);
        EXPECT_EQ(result, c.result) << "mode " << c.mode;
    }
}

TEST(ErrorTone, TwoFallingBeepsOfAHalfAndThreeQuartersOfATick) {
    Machine m(textConfig());
    platform::RecordingSpeaker speaker;
    m.setSpeaker(&speaker);
    std::uint64_t start = m.clock().elapsedCycles();
    errorTone(m);
    ASSERT_EQ(speaker.tones.size(), 2u);
    EXPECT_NEAR(speaker.tones[0].hertz, 896.5, 0.1);
    EXPECT_NEAR(speaker.tones[1].hertz, 751.8, 0.1);
    double tick = static_cast<double>(platform::CyclesPerTick) / platform::PitHz;
    EXPECT_NEAR(speaker.tones[0].seconds, 0.5 * tick, 1e-6);
    EXPECT_NEAR(speaker.tones[1].seconds, 0.75 * tick, 1e-6);
    EXPECT_NEAR(static_cast<double>(m.clock().elapsedCycles() - start),
                1.25 * platform::CyclesPerTick, 2);
}

TEST(VideoSegment, FollowsTheEquipmentWord) {
    for (bool monochrome : {false, true}) {
        Machine m(textConfig(monochrome));
        EXPECT_EQ(videoSegment(m), monochrome ? 0xB000 : 0xB800);
    }
}

}  // namespace
}  // namespace support
