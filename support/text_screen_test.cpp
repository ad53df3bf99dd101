/*
 * Checks the screen routines on a Machine by comparing video memory, tones, ticks and cursor
 * positions with values worked out here. Tests for stray writes first fill the pages with a mark
 * and then look at where it survives. The wipe is observed through a Presenter that notes finished
 * stripes. The field editor is driven by KeyFeed with keys that keysOf parses from a script, and
 * runField gathers the outcome for comparison.
 */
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
    // With the virtual clock, time moves under the test's control, so ticks and cycles can be
    // compared with fixed numbers.
    c.virtualClock = true;
    c.monochrome = monochrome;
    return c;
}

// Neither value is one the marked tests draw with, so a marked cell cannot pass for a drawn one.
constexpr std::uint8_t MarkChar = '.';
constexpr std::uint8_t MarkAttr = 0x02;

// Every cell of every page marked, so that a cell the routine leaves alone can be told from one
// it blanked.
void markAllPages(Machine& m) {
    TextVideo& video = m.textVideo();
    for (int p = 0; p < TextVideo::Pages; ++p) {
        // Covers the whole page size, including the bytes behind the 4000 that hold cells, so
        // writes into the gap between pages show up too.
        for (int i = 0; i < TextVideo::PageBytes; i += 2) {
            video.page(p)[i] = MarkChar;
            video.page(p)[i + 1] = MarkAttr;
        }
    }
}

std::vector<std::uint8_t> memoryOf(const Machine& m) {
    const std::uint8_t* start = m.textVideo().page(0);
    // Relies on the pages lying one after the other in memory from page 0 on.
    return {start, start + TextVideo::Pages * TextVideo::PageBytes};
}

std::size_t at(int page, int row, int column) {
    // 160 is two bytes for each of 80 columns. With page 0 the result also serves as an index into
    // a single page, which is how most tests use it.
    return static_cast<std::size_t>(page * TextVideo::PageBytes + (row - 1) * 160 +
                                    (column - 1) * 2);
}

// Row ROW of page 0 from COLUMN on, COUNT characters.
std::string charsAt(const Machine& m, int row, int column, int count) {
    std::string s;
    // The index is linear, so a count that runs past column 80 goes on with the next row, as the
    // drawing routines do.
    for (int i = 0; i < count; ++i)
        s += static_cast<char>(m.textVideo().page(0)[at(0, row, column + i)]);
    return s;
}

TEST(TextAttribute, ForegroundsAbove15Blink) {
    struct Case {
        std::int16_t fg, bg, attr;
    };
    // 20 on 9 shows the background cut to 1: 16 + 128 + 4 = 148. 33 on 2 shows the foreground's
    // bit 5 dropped: 32 + 1 = 0x21.
    for (Case c : {Case{20, 9, 148}, Case{7, 0, 0x07}, Case{15, 7, 0x7F}, Case{31, 15, 0xFF},
                   Case{16, 0, 0x80}, Case{33, 2, 0x21}}) {
        // No case expects -1, so an output that was not written fails.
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
        // Enters characters into the expected memory without any clipping, so it has to be given
        // just the part of a text that should arrive.
        auto expect = [&](int page, int row, int column, std::string_view text, std::uint8_t attr) {
            for (std::size_t i = 0; i < text.size(); ++i) {
                expected[at(page, row, column) + 2 * i] = static_cast<std::uint8_t>(text[i]);
                expected[at(page, row, column) + 2 * i + 1] = attr;
            }
        };
        writeStringAttr(m, 0, "Hello", 3, 78, 0x11E);  // the low byte is the attribute
        // Three letters fill columns 78 to 80 of row 3, and the last two land in columns 1 and 2
        // of row 4.
        expect(0, 3, 78, "Hello", 0x1E);
        writeStringAttr(m, 2, "\xC9page", 1, 1, 0x70);
        expect(2, 1, 1, "\xC9page", 0x70);
        // Past the last cell and before the first nothing is written, not even the gap between
        // two pages or the page before.
        writeStringAttr(m, 0, "ABCD", 25, 79, 0x07);
        // Column 79 of row 25 is cell 1998, so A and B take the last two cells and the rest is
        // dropped.
        expect(0, 25, 79, "AB", 0x07);
        writeStringAttr(m, 1, "XY", 0, 80, 0x07);
        // Row 0, column 80 is the cell just before the page: X is lost and Y falls into row 1,
        // column 1.
        expect(1, 1, 1, "Y", 0x07);
        writeStringAttr(m, 4, "no", 1, 1, 0x07);
        writeStringAttr(m, -1, "no", 1, 1, 0x07);
        writeStringAttr(m, 0, "", 1, 1, 0x07);
        // All pages are compared at once, so a write to a wrong page fails as surely as a missing
        // one.
        EXPECT_EQ(memoryOf(m), expected) << "monochrome " << monochrome;
    }
}

TEST(TextRead, CopiesCharactersOnlyAndNoMoreThanTheBufferHolds) {
    Machine m(textConfig());
    // Begins three columns before the edge, so reading it back has to cross from row 2 into row 3.
    writeStringAttr(m, 1, "Hi there", 2, 78, 0x4F);
    struct Case {
        std::int16_t page, n;
        std::string buffer, read;
    };
    // In order: the buffer is shorter than n, then longer, keeping its last two dots; n of 0 and
    // page 4 change nothing; page 0 gives the blanks of a screen not yet written to.
    for (const Case& c : {Case{1, 10, "  ", "Hi"}, Case{1, 4, "......", "Hi t.."},
                          Case{1, 0, "..", ".."}, Case{4, 2, "..", ".."}, Case{0, 2, "..", "  "}}) {
        std::string buffer = c.buffer;
        readScreenCells(m, c.page, buffer, 2, 78, c.n);
        EXPECT_EQ(buffer, c.read) << "page " << c.page << " n " << c.n;
    }
}

TEST(TextScreenBuffer, SavesAndRestoresPageZeroCellByCell) {
    Machine m(textConfig());
    // The first and last cells of the page, which belong at bytes 0 and 3998 of the saved screen.
    writeStringAttr(m, 0, "A", 1, 1, 0x1E);
    writeStringAttr(m, 0, "Z", 25, 80, 0x4F);
    ScreenBuffer saved{};
    saveScreen(m, saved);
    EXPECT_EQ(saved[0], 'A');
    EXPECT_EQ(saved[1], 0x1E);
    EXPECT_EQ(saved[3998], 'Z');
    EXPECT_EQ(saved[3999], 0x4F);

    // Taken before the marks go in, so the comparison below is with the screen as it was saved.
    std::vector<std::uint8_t> before = memoryOf(m);
    markAllPages(m);
    restoreScreen(m, saved);
    std::vector<std::uint8_t> after = memoryOf(m);
    // Limited to the 4000 bytes of cells, since the rest of memory now holds marks.
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + 4000, before.begin()));
    // Only the cells: the rest of the pages keeps what it had.
    EXPECT_EQ(after[4000], MarkChar);
    // The first cell of page 1, which a restore reaching past page 0 would have changed.
    EXPECT_EQ(after[at(1, 1, 1)], MarkChar);
}

constexpr std::int16_t Left = 10, Right = 19, Top = 5, Bottom = 6;  // an interior 10 wide

TEST(WindowBox, ATitleShowsInBracketsOnlyWithACellOfLineToSpare) {
    struct Case {
        std::string title, topRow;
    };
    // In the interior of 10 the first title takes 9 cells with its brackets and leaves one cell of
    // line; the second would take all 10 and is left out.
    for (const Case& c : {Case{"Seventy", "\xC9[Seventy]\xCD\xBB"},
                          Case{"Eighty!!", "\xC9" + std::string(10, '\xCD') + "\xBB"},
                          Case{"", "\xC9" + std::string(10, '\xCD') + "\xBB"}}) {
        Machine m(textConfig());
        markAllPages(m);
        drawWindowBox(m, Left, Top, Right, Bottom, c.title, 2, 0, 14, 1, 0);
        // The 14 characters are the 12 of the framed box and one on either side, whose marks show
        // that the box is no wider.
        EXPECT_EQ(charsAt(m, Top - 1, Left - 2, 14), "." + c.topRow + ".") << c.title;
        for (int row = Top; row <= Bottom; ++row)
            EXPECT_EQ(charsAt(m, row, Left - 2, 14), ".\xBA" + std::string(10, ' ') + "\xBA.");
        EXPECT_EQ(charsAt(m, Bottom + 1, Left - 2, 14),
                  ".\xC8" + std::string(10, '\xCD') + "\xBC.");
        // The row under the frame keeps its marks, since flags of 0 asks for no shadow.
        EXPECT_EQ(charsAt(m, Bottom + 2, Left - 2, 14), std::string(14, '.'));
        // Foreground 14 on background 1 is 16 + 14 = 0x1E.
        EXPECT_EQ(m.textVideo().page(0)[at(0, Top, Left) + 1], 0x1E);
    }
}

TEST(WindowBox, EachStyleHasItsFrame) {
    struct Case {
        std::int16_t style;
        std::string top, middle, bottom;
    };
    // Style 9 expects the same frame as 4, because higher styles share it.
    for (const Case& c :
         {Case{0, "   ", "   ", "   "}, Case{1, "\xDA\xC4\xBF", "\xB3 \xB3", "\xC0\xC4\xD9"},
          Case{2, "\xC9\xCD\xBB", "\xBA \xBA", "\xC8\xCD\xBC"},
          Case{3, "\xD6\xC4\xB7", "\xBA \xBA", "\xD3\xC4\xBD"},
          Case{4, "\xD5\xCD\xB8", "\xB3 \xB3", "\xD4\xCD\xBE"},
          Case{9, "\xD5\xCD\xB8", "\xB3 \xB3", "\xD4\xCD\xBE"}}) {
        Machine m(textConfig());
        // An interior of one cell at row 3, column 3 puts the frame on rows and columns 2 to 4, so
        // three strings of three characters hold the whole box.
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
        // 2 - drawn is the other one of pages 0 and 2, which must still be blank where the corner
        // would be.
        EXPECT_EQ(m.textVideo().page(2 - drawn)[at(0, 4, 4)], ' ') << "monochrome " << monochrome;
    }
}

TEST(WindowBox, TheShadowIsBlackBlanksOneRowDownAndTwoColumnsLeft) {
    Machine m(textConfig());
    markAllPages(m);
    std::int16_t frameAttr = 0;
    // 30 is 16 + 14, so the frame's attribute has the blink bit set and the shadow's should not.
    makeAttribute(30, 1, frameAttr);  // blinking yellow on blue; the shadow never blinks
    drawWindowBox(m, Left, Top, Right, Bottom, "", 1, 2, 30, 1, 0);
    const std::uint8_t* page = m.textVideo().page(0);
    for (int row = 1; row <= TextVideo::Rows; ++row) {
        for (int column = 1; column <= TextVideo::Columns; ++column) {
            // Takes in the interior as well as the frame, as both are drawn in the window's
            // attribute.
            bool frame =
                row >= Top - 1 && row <= Bottom + 1 && column >= Left - 1 && column <= Right + 1;
            // Two columns beside the rows from Top to the bottom line, then one row under the
            // frame that starts level with them and ends two columns before the frame does.
            bool shadow =
                (row >= Top && row <= Bottom + 1 && column >= Left - 3 && column <= Left - 2) ||
                (row == Bottom + 2 && column >= Left - 3 && column <= Right - 1);
            std::uint8_t attr = page[at(0, row, column) + 1];
            if (frame) {
                EXPECT_EQ(attr, frameAttr) << row << "," << column;
            } else if (shadow) {
                EXPECT_EQ(page[at(0, row, column)], ' ') << row << "," << column;
                // The low four bits of 30 on background 0.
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
        // Counts cells over all steps, so a cell drawn in two steps counts twice.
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
        // Read after the marking, so the difference covers the window's own writes.
        std::uint64_t start = grown.textVideo().generation();
        drawWindowBox(grown, c.left, c.top, c.right, c.bottom, "Title", 2, c.flags, 15, 4, 0);
        // The same window with bit 0 cleared: drawn at once, with the shadow kept where there is
        // one.
        drawWindowBox(drawn, c.left, c.top, c.right, c.bottom, "Title", 2, c.flags & ~1, 15, 4, 0);
        // Equal memory shows that the smaller boxes leave nothing behind, neither pieces of frame
        // nor of shadow.
        EXPECT_EQ(memoryOf(grown), memoryOf(drawn)) << "flags " << c.flags;
        // The expected count is doubled because a cell is written as two bytes, character and
        // attribute.
        EXPECT_EQ(grown.textVideo().generation() - start, 2 * c.cellsDrawn) << "flags " << c.flags;
    }
}

// Keeps, at each present, which stripes (cells counted from 0, modulo 8) are wholly wiped.
struct StripeWatch : platform::Presenter {
    std::uint8_t attr;
    std::vector<std::vector<int>> shown;
    // Set if a present comes while a stripe is half done, and stays set from then on.
    bool partial = false;
    explicit StripeWatch(std::uint8_t a) : attr(a) {}
    void present(const Machine& m) override {
        const std::uint8_t* page = m.textVideo().page(0);
        std::vector<int> wiped;
        for (int stripe = 0; stripe < 8; ++stripe) {
            int blanks = 0;
            for (int cell = stripe; cell < 2000; cell += 8)
                blanks += page[cell * 2] == ' ' && page[cell * 2 + 1] == attr;
            // A stripe is every eighth of the 2000 cells, so 250 blanks mean it is complete.
            if (blanks == 250) wiped.push_back(stripe);
            partial |= blanks != 0 && blanks != 250;
        }
        // Adds an entry at each present, even if nothing changed, so surplus presents show up in
        // the comparison.
        shown.push_back(wiped);
    }
};

struct StillFrameClock : platform::FrameClock {
    // The time does not move and sleep returns at once, so the frames do not depend on how fast
    // the test runs.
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
        // Drops what was presented during setup, so that the entries left are those of the wipe.
        watch.shown.clear();
        std::uint64_t writes = m.textVideo().generation();
        std::uint32_t ticks = m.clock().biosTicks();

        // The attribute is given with a bit above the low byte, while the watcher looks for 0x1F.
        wipeScreen(m, 0x11F);

        std::vector<std::vector<int>> expected;
        std::set<int> wiped;
        // Builds the list of finished stripes after each step: {0}, {0, 7}, {0, 1, 7} and so on.
        // The set keeps them ascending, the order in which StripeWatch lists them.
        for (int stripe : {0, 7, 1, 6, 2, 5, 3, 4}) {
            wiped.insert(stripe);
            expected.emplace_back(wiped.begin(), wiped.end());
        }
        EXPECT_EQ(watch.shown, expected) << "monochrome " << monochrome;
        EXPECT_FALSE(watch.partial);
        // Two bytes for each of 2000 cells: together with the full stripes seen above, no cell is
        // written twice.
        EXPECT_EQ(m.textVideo().generation() - writes, 2u * 2000u);
        // Eight ticks for eight stripes, so the last one is followed by a tick too.
        EXPECT_EQ(m.clock().biosTicks() - ticks, 8u);
        EXPECT_EQ(m.textVideo().page(0)[4000], MarkChar);  // the page's cells only
        // The watcher is declared after the machine and so is destroyed before it; the machine
        // must not be left pointing to it.
        m.setPresenter(nullptr);
    }
}

TEST(DisplayTest, OnlyTheMonochromeTextModeIsNotColour) {
    struct Case {
        int mode;
        std::int16_t result;
    };
    for (Case c : {Case{7, 0}, Case{3, -1}, Case{2, -1}, Case{Machine::EgaMode, -1}}) {
        // The machine is set up as monochrome for mode 7 alone, to match the mode set next.
        Machine m(textConfig(c.mode == 7));
        m.setVideoMode(c.mode);
        // Neither of the two possible answers, so a result left alone fails.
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
    // The length of a timer tick in seconds, as the tone lengths are given in ticks.
    double tick = static_cast<double>(platform::CyclesPerTick) / platform::PitHz;
    EXPECT_NEAR(speaker.tones[0].seconds, 0.5 * tick, 1e-6);
    EXPECT_NEAR(speaker.tones[1].seconds, 0.75 * tick, 1e-6);
    // 0.5 + 0.75 ticks: the call returns after both tones have run their time. The tolerance of 2
    // cycles leaves room for rounding.
    EXPECT_NEAR(static_cast<double>(m.clock().elapsedCycles() - start),
                1.25 * platform::CyclesPerTick, 2);
}

// Hands the script's keys over one by one, each as soon as the last is taken, as a script with no
// gaps does; notes where the cursor stood and how it looked as each key came.
class KeyFeed final : public platform::HostInput {
  public:
    explicit KeyFeed(std::vector<platform::Key> keys) : keys_(std::move(keys)) {}
    void pump(Machine& machine) override {
        // Holds back the next key until the editor has taken the last, so an entry in cursors
        // belongs to exactly one key.
        if (machine.keyboard().waiting()) return;
        // A script that does not end the edit is ended with Esc, and the case fails.
        platform::Key key = next_ < keys_.size() ? keys_[next_] : platform::Key{27, 1, 0};
        // Counts the substitute Esc as well, which makes taken() exceed the script's length and so
        // exposes a script that did not end the edit.
        ++next_;
        // Read before the key is pushed, so it is the cursor the editor set for this wait. Page 0
        // is the one looked at.
        platform::TextVideo::Cursor c = machine.textVideo().cursor(0);
        cursors.push_back({c.row, c.column, machine.textVideo().cursorShape()});
        machine.keyboard().push(key);
        machine.inputArrived();
    }
    // Moves time on while the editor waits; it needs a machine with a virtual clock, which
    // textConfig provides.
    void idle(Machine& machine, double) override { machine.virtualClock()->advanceToNextTick(); }
    std::size_t taken() const { return next_; }

    // Row and column count from 0 here, as the editor passes them to the cursor, unlike its own
    // arguments.
    struct Seen {
        int row, column;
        std::uint16_t shape;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> cursors;

  private:
    std::vector<platform::Key> keys_;
    std::size_t next_ = 0;
};

// Characters are typed; <Name> is a key by its script name, or one of the keys named here.
std::vector<platform::Key> keysOf(std::string_view script) {
    using platform::Key;
    std::vector<Key> keys;
    for (std::size_t i = 0; i < script.size(); ++i) {
        // A '<' opens a key name, so it cannot itself be typed by a script.
        if (script[i] != '<') {
            keys.push_back(platform::keyForCharacter(static_cast<std::uint8_t>(script[i])));
            continue;
        }
        std::size_t close = script.find('>', i);
        std::string_view name = script.substr(i + 1, close - i - 1);
        // Leaves i on the '>', and the loop's increment then steps past it.
        i = close;
        // The names spelled out here set the shift state or scan code by hand; other names are
        // looked up, and an unknown one throws at value().
        if (name == "CtrlLeft")
            keys.push_back({0, 0x73, platform::CtrlKey});
        else if (name == "CtrlRight")
            keys.push_back({0, 0x74, platform::CtrlKey});
        else if (name == "CtrlEnd")
            keys.push_back({0, 0x75, platform::CtrlKey});
        else if (name == "CtrlBreak")
            keys.push_back({0, 0, platform::CtrlKey});
        else if (name == "CtrlAltX")
            keys.push_back({0, 0x2D, platform::CtrlKey | platform::AltKey});
        else if (name == "AltX")
            keys.push_back({0, 0x2D, platform::AltKey});
        else if (name == "ShiftsEnter")
            keys.push_back({13, 0x1C, platform::LeftShift | platform::RightShift});
        else
            keys.push_back(platform::keyForName(name).value());
    }
    return keys;
}

constexpr std::int16_t FieldAttr = 0x1E, NormalCursor = 0x0607, InsertCursor = 0x0307;
// Differs from the fill '_' and from the texts typed, so a cell the editor did not draw can be
// recognised.
constexpr char Unshown = '#';
// Not a code, shift state or error the cases expect, so an output that still holds it was not
// written.
constexpr std::int16_t Untouched = -7;

struct FieldRun {
    std::string result;
    std::int16_t shift = Untouched, scan = Untouched, character = Untouched, error = Untouched;
    // May differ from result: the closing character 0 is put into the result but not drawn.
    std::string shown;  // the field's cells on the screen afterwards
    std::size_t beeps = 0;
    std::size_t keysTaken = 0;
    std::vector<KeyFeed::Seen> cursors;
};

struct FieldSetup {
    // The cases fill these members by position, so their order matters: {"", 5, 0, 0, -1} sets
    // ctrlExit, and one more 0 before the -1 sets controlChars.
    std::string defaultText;
    int width = 5;
    std::int16_t page = 0, extendedExit = 0, ctrlExit = 0, controlChars = 0;
    int row = 3, column = 10;
};

FieldRun runField(const FieldSetup& s, std::string_view script) {
    Machine m(textConfig());
    KeyFeed feed(keysOf(script));
    m.setInput(&feed);
    platform::RecordingSpeaker speaker;
    m.setSpeaker(&speaker);
    // The caller shows the field; marking its cells tells what the editor drew itself.
    std::string marks(static_cast<std::size_t>(std::min(s.width, 80)), Unshown);
    // Written to page 0 whatever page the setup names; a setup with a bad page is expected to fail
    // before drawing.
    writeStringAttr(m, 0, marks, static_cast<std::int16_t>(s.row),
                    static_cast<std::int16_t>(s.column), 0x07);
    FieldRun r;
    // Its length is the field width handed to the editor, and its blanks show afterwards whether
    // the text was written.
    r.result = std::string(static_cast<std::size_t>(s.width), ' ');
    fieldInput(m, s.defaultText, FieldAttr, NormalCursor, InsertCursor, '_',
               static_cast<std::int16_t>(s.row), static_cast<std::int16_t>(s.column), s.page,
               s.extendedExit, s.ctrlExit, s.controlChars, r.shift, r.scan, r.character, r.result,
               r.error);
    r.shown = charsAt(m, s.row, s.column, static_cast<int>(marks.size()));
    // An error tone consists of two tones, so half their number is the number of refusals.
    r.beeps = speaker.tones.size() / 2;
    r.keysTaken = feed.taken();
    r.cursors = feed.cursors;
    return r;
}

using namespace std::string_literals;

TEST(FieldInput, KeyScriptsGiveTheTextTheExitKeyAndTheError) {
    // What the editor should report about the key that ended the edit.
    struct Exit {
        std::int16_t scan, character, shift;
    };
    constexpr Exit Enter{0x1C, 13, 0};
    struct Case {
        FieldSetup setup;
        const char* script;
        // Expected results need the s suffix: a plain literal would end at the embedded character
        // 0, and the fill behind it would go unchecked.
        std::string result, shown;
        // For "abcde" the fifth Right is refused on the last cell with one tone; End then moves
        // past the field, where another Right gives two, so 3 in all.
        std::size_t beeps;
        // Most scripts end with Enter and leave this out; the others state their own exit key.
        Exit exit = Enter;
    };
    // The field is 5 cells of fill '_' unless the setup says otherwise; '#' marks a cell the
    // editor never drew.
    // clang-format off
    const Case cases[] = {
        {{""}, "<Enter>", "\0____"s, "#####", 0},
        {{""}, "a<Enter>", "a\0___"s, "a____", 0},
        {{""}, "abcdef<Enter>", "abcde", "abcde", 1},
        {{"  hi"}, "X<Esc>", "  Xi\0"s, "  Xi_", 0, {1, 27, 0}},
        {{"__"}, "X<Enter>", "X\0___"s, "X____", 0},
        {{"abc"}, "x<Enter>", "xbc\0_"s, "xbc__", 0},
        {{"abc"}, "<Ins>x<Enter>", "xabc\0"s, "xabc_", 0},
        {{"abcde"}, "<Ins>xy<Enter>", "xyabc", "xyabc", 0},
        {{"abc"}, "<Ins>x<Ins>y<Enter>", "xybc\0"s, "xybc_", 0},
        {{"Bob"}, "<End>!<Enter>", "Bob!\0"s, "Bob!_", 0},
        {{"Bob"}, "<End><Enter>", "Bob\0_"s, "Bob _", 0},
        {{"abcde"}, "<End>x<Del><Enter>", "abcde", "abcde", 2},
        {{""}, "<End><Enter>", "\0____"s, "#####", 0},
        {{"abcd"}, "<Right><Del><Enter>", "acd\0_"s, "acd__", 0},
        {{""}, "ab<Backspace>c<Enter>", "ac\0__"s, "ac___", 0},
        {{"ab"}, "<Backspace><Enter>", "ab\0__"s, "#####", 0},
        {{""}, "abc<Left><Left>X<Home>Y<Home><Left>Z<Enter>", "ZXc\0_"s, "ZXc__", 0},
        {{"a"}, "<Right><Right>x<Enter>", "a x\0_"s, "a x__", 0},
        {{"abcde"}, "<Right><Right><Right><Right><Right><End><Right><Enter>", "abcde", "abcde", 3},
        {{"abcd"}, "<Right><CtrlEnd><Enter>", "a\0___"s, "a____", 0},
        {{"one two three", 15}, "<CtrlRight><CtrlRight>X<Enter>", "one two Xhree\0_"s, "one two Xhree__", 0},
        {{"abcdef", 6}, "<CtrlRight>Z<Enter>", "abcdeZ", "abcdeZ", 0},
        {{"ab"}, "<CtrlRight><CtrlRight>x<Enter>", "abx\0_"s, "abx__", 0},
        {{"one two three", 15}, "<End><CtrlLeft>X<Enter>", "one twX three\0_"s, "one twX three _", 0},
        {{"ab"}, "<CtrlLeft>X<Enter>", "Xb\0__"s, "Xb___", 0},
        {{"a___x", 8}, "<End><CtrlLeft>y<Enter>", "a__ y\0__"s, "a__ y __", 0},
        {{""}, "a<Ctrl-C><CtrlBreak>b<Enter>", "ab\0__"s, "ab___", 2},
        {{"", 5, 0, 0, -1}, "a<Ctrl-C>", "a\0___"s, "a____", 0, {0x2E, 3, 4}},
        {{"", 5, 0, 0, -1}, "a<CtrlAltX>", "a\0___"s, "a____", 0, {0x2D, 0, 4}},
        {{""}, "a<Ctrl-B><Tab>b<Enter>", "ab\0__"s, "ab___", 0},
        {{"", 5, 0, 0, 0, -1}, "a<Ctrl-B><Tab><Enter>", "a\x02\x09\0_"s, "a\x02\x09__", 0},
        {{"ab"}, "<F1>", "ab\0__"s, "#####", 0, {0x3B, 0, 0}},
        {{"ab"}, "<AltX>", "ab\0__"s, "#####", 0, {0x2D, 0, 8}},
        {{"ab"}, "<ShiftsEnter>", "ab\0__"s, "#####", 0, {0x1C, 13, 2}},
        {{"abc", 5, 0, -1}, "<Del><Home>", "bc\0__"s, "bc___", 0, {0x47, 0, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        FieldRun r = runField(c.setup, c.script);
        // Names the script in a failure, as the checks below look alike for all cases.
        SCOPED_TRACE(c.script);
        EXPECT_EQ(r.error, 0);
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.shown, c.shown);
        EXPECT_EQ(r.scan, c.exit.scan);
        EXPECT_EQ(r.character, c.exit.character);
        EXPECT_EQ(r.shift, c.exit.shift);
        EXPECT_EQ(r.beeps, c.beeps);
        // Fewer keys would mean the edit ended early, more that Esc had to be supplied.
        EXPECT_EQ(r.keysTaken, keysOf(c.script).size());
    }
}

TEST(FieldInput, ErrorsComeInTheOrder1_3_2AndTouchNothing) {
    struct Case {
        std::string defaultText;
        int width;
        std::int16_t page, error;
    };
    // Cases wrong in several ways fix the order: "abcdef" with width 0 and page 4 gives 1, with
    // width 5 and page 4 it gives 3, and on page 0 it gives 2.
    for (Case c :
         {Case{"", 0, 0, 1}, Case{"", 256, 0, 1}, Case{"abcdef", 0, 4, 1}, Case{"", 5, 4, 3},
          Case{"", 5, -1, 3}, Case{"abcdef", 5, 4, 3}, Case{"abcdef", 5, 0, 2}}) {
        FieldRun r = runField({c.defaultText, c.width, c.page}, "a<Enter>");
        EXPECT_EQ(r.error, c.error) << c.width << " " << c.page;
        // Still the blanks that runField put in.
        EXPECT_EQ(r.result, std::string(static_cast<std::size_t>(c.width), ' '));
        EXPECT_EQ(r.shift, Untouched);
        EXPECT_EQ(r.scan, Untouched);
        EXPECT_EQ(r.character, Untouched);
        // The checks come before the first wait, so the script is left untouched.
        EXPECT_EQ(r.keysTaken, 0u);
    }
}

// The cursor follows the position across column 80, in the shape of the insert mode, and is
// hidden once the edit is over; the field is drawn in its attribute.
TEST(FieldInput, CursorFollowsThePositionInTheModesShape) {
    Machine m(textConfig());
    KeyFeed feed(keysOf("ab<Ins>c<Enter>"));
    m.setInput(&feed);
    std::int16_t shift = 0, scan = 0, character = 0, error = -1;
    std::string result(4, ' ');
    // Four cells from row 2, column 79: two at the end of that row and two at the start of the
    // next.
    fieldInput(m, "", FieldAttr, NormalCursor, InsertCursor, '_', 2, 79, 0, 0, 0, 0, shift, scan,
               character, result, error);
    using Seen = KeyFeed::Seen;
    // One entry for each of the five keys. The Ins key itself still finds the normal shape, and
    // the new one shows from the next wait on.
    EXPECT_EQ(feed.cursors, (std::vector<Seen>{{1, 78, NormalCursor},
                                               {1, 79, NormalCursor},
                                               {2, 0, NormalCursor},
                                               {2, 0, InsertCursor},
                                               {2, 1, InsertCursor}}));
    EXPECT_EQ(m.textVideo().cursorShape(), 0x1600);
    EXPECT_EQ(result, "abc\0"s);
    // The fourth cell shows the fill, although the result has the character 0 there.
    EXPECT_EQ(charsAt(m, 2, 79, 2) + charsAt(m, 3, 1, 2), "abc_");
    for (int column : {79, 80})
        EXPECT_EQ(m.textVideo().page(0)[at(0, 2, column) + 1], FieldAttr);
    for (int column : {1, 2})
        EXPECT_EQ(m.textVideo().page(0)[at(0, 3, column) + 1], FieldAttr);
}

TEST(VideoSegment, FollowsTheEquipmentWord) {
    for (bool monochrome : {false, true}) {
        Machine m(textConfig(monochrome));
        EXPECT_EQ(videoSegment(m), monochrome ? 0xB000 : 0xB800);
    }
}

}  // namespace
}  // namespace support
