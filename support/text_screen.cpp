/*
 * Draws text, framed windows and a wipe by poking character and attribute bytes into text video
 * memory, and edits a one-line field in place. Positions count from 1 and become byte offsets in
 * cellOffset or putCells, which drop whatever lies off the page, so callers need no clipping of
 * their own. A window is reduced to a look and its edges before drawBoxAt paints it, once or in
 * growing steps. fieldInput holds its text in a Field, redraws from it after changes and fills its
 * outputs when the edit ends.
 */
#include "support/text_screen.h"

#include <algorithm>
#include <string_view>

#include "support/system.h"

namespace support {
namespace {

using platform::TextVideo;

constexpr int ScreenCells = TextVideo::Rows * TextVideo::Columns;

// Byte offset of a cell in the video segment, or -1 for a cell off the page: rows run on into
// the next, so only cells before the first row or past the last are lost.
long cellOffset(int page, int row, int column) {
    if (page < 0 || page >= TextVideo::Pages) return -1;
    // Row 3, column 78 is cell 2 * 80 + 77 = 237, at byte 474 of its page; row 0, column 80 is
    // cell -1 and is lost.
    long cell = long{row - 1} * TextVideo::Columns + (column - 1);
    if (cell < 0 || cell >= ScreenCells) return -1;
    return long{page} * TextVideo::PageBytes + cell * 2;
}

void putCell(TextVideo& video, std::uint16_t segment, int page, int row, int column,
             std::uint8_t character, std::uint8_t attr) {
    long at = cellOffset(page, row, column);
    if (at < 0) return;
    video.poke(segment, static_cast<std::uint32_t>(at), character);
    video.poke(segment, static_cast<std::uint32_t>(at + 1), attr);
}

void putCells(TextVideo& video, std::uint16_t segment, int page, int row, int column,
              std::string_view text, std::uint8_t attr) {
    if (page < 0 || page >= TextVideo::Pages) return;
    // The cells on the page are one stretch of the text.
    long first = long{row - 1} * TextVideo::Columns + (column - 1);
    // Skips the part of the text before the first cell: two characters at row 0, column 80 have
    // first = -1, so from is 1 and the second one lands in cell 0.
    long from = std::max(0L, -first);
    // Cuts the text at the last cell: at row 25, column 79 first is 1998, which leaves room for 2
    // characters.
    long to = std::min(static_cast<long>(text.size()), ScreenCells - first);
    // Holds for an empty text and for one wholly before or after the page; past this point from
    // lies inside the text, as substr requires.
    if (from >= to) return;
    long at = long{page} * TextVideo::PageBytes + (first + from) * 2;
    video.pokeCells(
        segment, static_cast<std::uint32_t>(at),
        text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)), attr);
}

// One character serves both sides, while top and bottom lines are kept apart.
struct Frame {
    char topLeft, top, topRight, side, bottomLeft, bottom, bottomRight;
};

// The codes are the line-drawing characters of code page 437. A style without a case of its own, a
// negative one included, gets the last frame.
Frame frameOf(int style) {
    switch (style) {
        case 0:
            return {' ', ' ', ' ', ' ', ' ', ' ', ' '};
        case 1:
            return {'\xDA', '\xC4', '\xBF', '\xB3', '\xC0', '\xC4', '\xD9'};
        case 2:
            return {'\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xCD', '\xBC'};
        case 3:
            return {'\xD6', '\xC4', '\xB7', '\xBA', '\xD3', '\xC4', '\xBD'};
        default:
            return {'\xD5', '\xCD', '\xB8', '\xB3', '\xD4', '\xCD', '\xBE'};
    }
}

// The interior of a window, edges included; the frame is drawn one cell outside. The comparison
// tells drawWindowBox when growth is complete.
struct Edges {
    int left, top, right, bottom;
    bool operator==(const Edges&) const = default;
};

struct BoxLook {
    Frame frame;
    // A reference, so the title string must outlive the look; drawWindowBox passes on its own
    // argument.
    const std::string& title;
    bool shadow;
    std::uint8_t attr;
    std::uint8_t shadowAttr;
};

void drawBoxAt(TextVideo& video, std::uint16_t segment, int page, const Edges& e,
               const BoxLook& look) {
    const Frame& f = look.frame;
    // Edges that cross would give a negative count, which as a size would be huge; they are drawn
    // as a box of width 0.
    std::size_t width = static_cast<std::size_t>(std::max(e.right - e.left + 1, 0));
    std::string top = f.topLeft + std::string(width, f.top) + f.topRight;
    std::string middle = f.side + std::string(width, ' ') + f.side;
    std::string bottom = f.bottomLeft + std::string(width, f.bottom) + f.bottomRight;
    // The title and its brackets must leave at least one cell of line: in a width of 10, 7 letters
    // fit (9 < 10) and 8 do not. Replacing as many characters as are put in keeps the row's
    // length, and starting at 1 spares the corner.
    if (!look.title.empty() && look.title.size() + 2 < width)
        top.replace(1, look.title.size() + 2, "[" + look.title + "]");
    const std::string_view shadowBlanks = "  ";

    putCells(video, segment, page, e.top - 1, e.left - 1, top, look.attr);
    // Runs one row past the interior, where the bottom line of the frame goes.
    for (int row = e.top; row <= e.bottom + 1; ++row) {
        // The frame's side is at left - 1, so the two shadow cells at left - 3 and left - 2 touch
        // it without covering it.
        if (look.shadow)
            putCells(video, segment, page, row, e.left - 3, shadowBlanks, look.shadowAttr);
        putCells(video, segment, page, row, e.left - 1, row <= e.bottom ? middle : bottom,
                 look.attr);
    }
    // Starting at left - 3, width + 2 cells end at right - 1, two columns short of the frame's
    // right corner.
    if (look.shadow)
        putCells(video, segment, page, e.bottom + 2, e.left - 3, std::string(width + 2, ' '),
                 look.shadowAttr);
}

}  // namespace

std::uint16_t videoSegment(Machine& machine) {
    // Both bits have to be set; either one alone means a colour display.
    bool monochrome = (machine.textVideo().equipmentWord() & 0x30) == 0x30;
    return monochrome ? TextVideo::MonoSegment : TextVideo::ColourSegment;
}

void makeAttribute(std::int16_t fg, std::int16_t bg, std::int16_t& attr) {
    // Background goes to bits 4 to 6, and the foreground's 16 moves to bit 7, the blink bit. For
    // 20 on 9 that is 1 * 16 + 128 + 4 = 148, the 9 having been cut to 1.
    attr = static_cast<std::int16_t>((bg & 7) * 16 + (fg & 16) * 8 + (fg & 15));
}

void writeStringAttr(Machine& machine, std::int16_t page, const std::string& text, std::int16_t row,
                     std::int16_t column, std::int16_t attr) {
    if (page < 0 || page >= TextVideo::Pages || text.empty()) return;
    putCells(machine.textVideo(), videoSegment(machine), page, row, column, text,
             static_cast<std::uint8_t>(attr & 0xFF));
}

void readScreenCells(Machine& machine, std::int16_t page, std::string& buffer, std::int16_t row,
                     std::int16_t column, std::int16_t n) {
    if (page < 0 || page >= TextVideo::Pages || n <= 0 || buffer.empty()) return;
    const TextVideo& video = machine.textVideo();
    std::uint16_t segment = videoSegment(machine);
    std::size_t count = std::min(static_cast<std::size_t>(n), buffer.size());
    for (std::size_t i = 0; i < count; ++i) {
        // The column may pass 80, since the offset runs on into the next row. Where the cell is
        // off the page, the buffer keeps the character it had.
        long at = cellOffset(page, row, column + static_cast<int>(i));
        if (at >= 0)
            buffer[i] = static_cast<char>(video.peek(segment, static_cast<std::uint32_t>(at)));
    }
}

void saveScreen(Machine& machine, ScreenBuffer& buffer) {
    // Offset 0 is the start of page 0, so other pages are neither saved here nor touched by
    // restoreScreen.
    machine.textVideo().peekBytes(videoSegment(machine), 0, buffer);
}

void restoreScreen(Machine& machine, const ScreenBuffer& buffer) {
    machine.textVideo().pokeBytes(videoSegment(machine), 0, buffer);
}

void drawWindowBox(Machine& machine, std::int16_t left, std::int16_t top, std::int16_t right,
                   std::int16_t bottom, const std::string& title, std::int16_t style,
                   std::int16_t flags, std::int16_t fg, std::int16_t bg, std::int16_t page) {
    std::int16_t attr = 0;
    makeAttribute(fg, bg, attr);
    // Growth and shadow are tested separately, so flags of 3 gives both. The shadow keeps the low
    // four foreground bits alone: background 0 makes its blanks black, and the blink bit is gone.
    BoxLook look{frameOf(style), title, flags >= 2, static_cast<std::uint8_t>(attr),
                 static_cast<std::uint8_t>(fg & 15)};
    std::uint16_t segment = videoSegment(machine);
    if (segment == TextVideo::MonoSegment) page = 0;
    TextVideo& video = machine.textVideo();
    const Edges full{left, top, right, bottom};
    if ((flags & 1) == 0) {
        drawBoxAt(video, segment, page, full, look);
        return;
    }
    // Starts from the middle: columns 10 to 19 give h = 4 and start at 14 to 15, then the loop
    // draws 11 to 18 and 10 to 19.
    int h = (right - left) / 2, v = (bottom - top) / 2;
    Edges now{left + h, top + v, right - h, bottom - v};
    // The body runs before the test, so a window that starts at full size is still drawn once.
    // Clamping to the full edges is what lets the comparison come true, as columns and rows may
    // arrive at different steps.
    do {
        // A cell is about twice as tall as it is wide: three columns to a row grows it evenly.
        now.left = std::max(now.left - 3, full.left);
        now.right = std::min(now.right + 3, full.right);
        now.top = std::max(now.top - 1, full.top);
        now.bottom = std::min(now.bottom + 1, full.bottom);
        drawBoxAt(video, segment, page, now, look);
    } while (!(now == full));
}

void wipeScreen(Machine& machine, std::int16_t attr) {
    TextVideo& video = machine.textVideo();
    // Eight stripes of 250 cells make up the 2000 of an 80x25 page, so this has to come to 250
    // there.
    int cellsPerPass = (video.regenSize() / video.columnCount()) / 2 * 10;
    std::uint16_t segment = videoSegment(machine);
    for (int stripe : {0, 7, 1, 6, 2, 5, 3, 4}) {
        for (int k = 0; k < cellsPerPass; ++k) {
            // In stripe 7, k = 10 is cell 87, which is row 2, column 8.
            int cell = 8 * k + stripe;
            putCell(video, segment, 0, cell / TextVideo::Columns + 1, cell % TextVideo::Columns + 1,
                    ' ', static_cast<std::uint8_t>(attr & 0xFF));
        }
        // Waiting after a complete stripe makes the wipe visible in eight stages; the last stripe
        // is followed by a wait as well.
        waitTicks(machine, 1);
    }
}

void colourDisplayTest(Machine& machine, std::int16_t& result) {
    result = machine.videoMode() == 7 ? 0 : -1;
}

namespace {

constexpr std::uint8_t CtrlLeftScan = 0x73, CtrlRightScan = 0x74, CtrlEndScan = 0x75;
constexpr std::uint8_t CtrlCScan = 0x2E, CtrlBreakScan = 0x00;
constexpr std::uint16_t HiddenCursor = 0x1600;

// The work buffer of one edit: cells 1..w of the field and the terminator cell w + 1.
class Field {
  public:
    // The text must not be longer than the width, which fieldInput checks beforehand. The extra
    // cell gives the position just past the field a place to point to.
    Field(const std::string& text, int width, char fill)
        : cells_(static_cast<std::size_t>(width) + 1, fill), width_(width), fill_(fill) {
        cells_.replace(0, text.size(), text);
        cells_[static_cast<std::size_t>(width)] = '\0';
    }
    int width() const { return width_; }
    // Valid for 1 to w + 1; the cell at w + 1 can be written but is left out of both shown and
    // cells.
    char& at(int p) { return cells_[static_cast<std::size_t>(p - 1)]; }
    // A fill character counts as empty even if it came from the default text, so "__" with fill
    // '_' is an empty field.
    bool isText(char c) const { return c != '\0' && c != ' ' && c != fill_; }
    bool isFill(int p) { return at(p) == fill_; }
    // The last cell holding text, 0 when there is none.
    int lastText() {
        for (int p = width_; p >= 1; --p)
            if (isText(at(p))) return p;
        return 0;
    }
    int firstText() {
        // Differs from isText in that a character 0 also ends the search; a field without text
        // gives 1.
        for (int p = 1; p <= width_; ++p)
            if (at(p) != ' ' && at(p) != fill_) return p;
        return 1;
    }
    void remove(int p) {
        // Closes the gap from p onwards and leaves the terminator cell alone, so the fill enters
        // at cell w.
        for (int i = p; i < width_; ++i)
            at(i) = at(i + 1);
        at(width_) = fill_;
    }
    void insertGap(int p) {
        // Copies from the right end down so that no cell is overwritten before it has moved. The
        // last character drops out, and cell p keeps its old content until the caller writes
        // there.
        for (int i = width_; i > p; --i)
            at(i) = at(i - 1);
    }
    std::string_view shown() const {
        // Drawing stops at the first character 0, so cells behind it stay as they are on the
        // screen.
        std::string_view all(cells_.data(), static_cast<std::size_t>(width_));
        return all.substr(0, std::min(all.find('\0'), all.size()));
    }
    std::string_view cells() const {
        return std::string_view(cells_.data(), static_cast<std::size_t>(width_));
    }

  private:
    std::string cells_;
    int width_;
    char fill_;
};

// Ctrl-Right (d = 1) stops at the start of the next word, Ctrl-Left (d = -1) at the character
// before the previous blank; a run of fill is entered by opening a blank at its start.
int wordMove(Field& field, int p, int d, bool& opened) {
    // The width test keeps the position past the field from being taken for a fill cell when its
    // terminator equals the fill.
    if ((d < 0 && p == 1) || (d > 0 && p <= field.width() && field.isFill(p))) return p;
    for (;;) {
        int q = p + d;
        if (q == 1) return 1;
        // Also catches Ctrl-Left from w + 1, which goes to the last cell without looking for a
        // word.
        if (q >= field.width()) return field.width();
        // From the start of "one two three" the blank at 4 gives 5; going back from the end, the
        // blank at 8 gives 7.
        if (field.at(q) == ' ') return q + d;
        if (field.isFill(q)) {
            // Going right, the cell before q is not fill, so the move ends on the first fill cell.
            // Going left into a longer run, as from the x of "a___x", cell 4 becomes a blank and
            // the cursor stays at 5.
            if (!field.isFill(q - 1)) return q;
            field.at(q) = ' ';
            opened = true;
            return q + 1;
        }
        p = q;
    }
}

int heldShifts(std::uint8_t shifts) {
    // The tests count as 0 or 1, so both Shift keys together give 2.
    return ((shifts & platform::RightShift) != 0) + ((shifts & platform::LeftShift) != 0) +
           ((shifts & platform::CtrlKey) != 0 ? 4 : 0);
}

}  // namespace

// Each pass of the loop shows the cursor, waits for one key and applies it: continue goes on
// editing and break ends the edit. The size of result on entry is the field width; its old
// characters are not used.
void fieldInput(Machine& machine, const std::string& defaultText, std::int16_t attr,
                std::int16_t normalCursor, std::int16_t insertCursor, std::int16_t fill,
                std::int16_t row, std::int16_t column, std::int16_t page, std::int16_t extendedExit,
                std::int16_t ctrlExit, std::int16_t controlChars, std::int16_t& shiftState,
                std::int16_t& scanCode, std::int16_t& charCode, std::string& result,
                std::int16_t& error) {
    if (result.empty() || result.size() > 255) {
        error = 1;
        return;
    }
    // Tested before the length of the default text, so a call wrong in both gets 3.
    if (page < 0 || page >= TextVideo::Pages) {
        error = 3;
        return;
    }
    if (defaultText.size() > result.size()) {
        error = 2;
        return;
    }
    TextVideo& video = machine.textVideo();
    const std::uint16_t segment = videoSegment(machine);
    const char fillChar = static_cast<char>(fill & 0xFF);
    Field field(defaultText, static_cast<int>(result.size()), fillChar);
    const int w = field.width();
    int p = field.firstText();
    // Called after changes, not at the start, so the field looks as the caller left it until the
    // first edit. The whole field is drawn because removing or inserting shifts the cells behind.
    auto redraw = [&] {
        putCells(video, segment, page, row, column, field.shown(),
                 static_cast<std::uint8_t>(attr & 0xFF));
    };
    // Followed key by key rather than read back, since keys typed ahead have toggled the
    // keyboard's flag already.
    bool insert = (machine.keyboard().shiftFlags() & platform::InsertToggle) != 0;
    int shifts = 0;
    platform::Key key;
    for (;;) {
        // Row, column and p count from 1 and the cursor from 0. Row 2, column 79, p = 3 gives cell
        // 160, the start of the third row.
        int cell = (row - 1) * TextVideo::Columns + column + p - 2;
        video.setCursor(page, cell / TextVideo::Columns, cell % TextVideo::Columns);
        video.setCursorShape(static_cast<std::uint16_t>(insert ? insertCursor : normalCursor));

        key = machine.waitKey();
        if (key.extended() && key.scan == platform::scan::Ins) insert = !insert;
        // Hidden as soon as a key arrives, so the cursor is also hidden after the edit, whichever
        // key ends it.
        video.setCursorShape(HiddenCursor);
        shifts = heldShifts(key.shifts);
        if ((key.shifts & platform::CtrlKey) != 0) {
            if (ctrlExit != 0) break;
            if (key.scan == CtrlCScan || (key.extended() && key.scan == CtrlBreakScan)) {
                errorTone(machine);
                continue;
            }
        }
        // Added after the Ctrl exit has been taken, so Ctrl-Alt with a key that leaves there
        // reports 4 and not 12.
        if ((key.shifts & platform::AltKey) != 0) shifts += 8;

        if (key.extended()) {
            // Ins and Del are handled ahead of the exit test, which keeps them as editing keys
            // when extended keys end the edit.
            if (key.scan == platform::scan::Ins) continue;
            if (key.scan == platform::scan::Del) {
                if (p <= w) {
                    field.remove(p);
                    redraw();
                } else {
                    errorTone(machine);
                }
                continue;
            }
            if (extendedExit != 0) break;
            switch (key.scan) {
                case platform::scan::Home:
                    p = 1;
                    continue;
                case platform::scan::Left:
                    p = std::max(p - 1, 1);
                    continue;
                case platform::scan::Right:
                    if (p < w) {
                        // Stepping onto fill turns that cell into a blank, so text typed further
                        // right stays joined to the rest: "a", Right twice and x give "a x".
                        if (field.isFill(p + 1)) {
                            field.at(p + 1) = ' ';
                            redraw();
                        }
                        ++p;
                    } else {
                        // One error tone on the last cell, two when already past it.
                        errorTone(machine);
                        if (p > w) errorTone(machine);
                    }
                    continue;
                case platform::scan::End:
                    if (int last = field.lastText(); last > 0) {
                        // With a full field this is w + 1, where the blank goes into the
                        // terminator cell and is not drawn.
                        p = last + 1;
                        field.at(p) = ' ';
                        redraw();
                    }
                    continue;
                case CtrlLeftScan:
                case CtrlRightScan: {
                    bool opened = false;
                    p = wordMove(field, p, key.scan == CtrlRightScan ? 1 : -1, opened);
                    if (opened) redraw();
                    continue;
                }
                case CtrlEndScan:
                    for (int i = p; i <= w; ++i)
                        field.at(i) = fillChar;
                    redraw();
                    continue;
                default:
                    break;
            }
            // Reached by extended keys the switch has no case for: the inner break leaves just the
            // switch, and this one ends the edit.
            break;
        }
        // Backspace, Enter and Esc are picked out before the control character test, so they are
        // not entered as text.
        if (key.ascii == 8) {
            if (p > 1) {
                --p;
                field.remove(p);
                redraw();
            }
            continue;
        }
        if (key.ascii == 13 || key.ascii == 27) break;
        if (key.ascii < 32 && controlChars == 0) continue;
        if (p > w) {
            errorTone(machine);
            continue;
        }
        // In a full field the last character is pushed out without a tone.
        if (insert) field.insertGap(p);
        field.at(p) = static_cast<char>(key.ascii);
        ++p;
        redraw();
    }
    // Ends the text with a 0 in the first cell after it, replacing a blank left by End or Right.
    // This is not drawn, so the screen may still show that blank.
    if (int last = field.lastText(); last < w) field.at(last + 1) = '\0';
    result.assign(field.cells());
    shiftState = static_cast<std::int16_t>(shifts);
    scanCode = key.scan;
    charCode = key.ascii;
    error = 0;
}

void errorTone(Machine& machine) {
    // The divisors are timer counts: 1193182 / 1331 is about 896.5 Hz and 1193182 / 1587 about
    // 751.8 Hz.
    constexpr double TimerHz = 1193182.0;
    machine.tone(TimerHz / 1331, 0.5);
    machine.tone(TimerHz / 1587, 0.75);
}

}  // namespace support
