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
    for (std::size_t i = 0; i < text.size(); ++i)
        putCell(video, segment, page, row, column + static_cast<int>(i),
                static_cast<std::uint8_t>(text[i]), attr);
}

struct Frame {
    char topLeft, top, topRight, side, bottomLeft, bottom, bottomRight;
};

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

struct Edges {
    int left, top, right, bottom;
    bool operator==(const Edges&) const = default;
};

struct BoxLook {
    Frame frame;
    const std::string& title;
    bool shadow;
    std::uint8_t attr;
    std::uint8_t shadowAttr;
};

void drawBoxAt(TextVideo& video, std::uint16_t segment, int page, const Edges& e,
               const BoxLook& look) {
    const Frame& f = look.frame;
    std::size_t width = static_cast<std::size_t>(std::max(e.right - e.left + 1, 0));
    std::string top = f.topLeft + std::string(width, f.top) + f.topRight;
    std::string middle = f.side + std::string(width, ' ') + f.side;
    std::string bottom = f.bottomLeft + std::string(width, f.bottom) + f.bottomRight;
    if (!look.title.empty() && look.title.size() + 2 < width)
        top.replace(1, look.title.size() + 2, "[" + look.title + "]");
    const std::string_view shadowBlanks = "  ";

    putCells(video, segment, page, e.top - 1, e.left - 1, top, look.attr);
    for (int row = e.top; row <= e.bottom + 1; ++row) {
        if (look.shadow)
            putCells(video, segment, page, row, e.left - 3, shadowBlanks, look.shadowAttr);
        putCells(video, segment, page, row, e.left - 1, row <= e.bottom ? middle : bottom,
                 look.attr);
    }
    if (look.shadow)
        putCells(video, segment, page, e.bottom + 2, e.left - 3, std::string(width + 2, ' '),
                 look.shadowAttr);
}

}  // namespace

std::uint16_t videoSegment(Machine& machine) {
    bool monochrome = (machine.textVideo().equipmentWord() & 0x30) == 0x30;
    return monochrome ? TextVideo::MonoSegment : TextVideo::ColourSegment;
}

void makeAttribute(std::int16_t fg, std::int16_t bg, std::int16_t& attr) {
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
        long at = cellOffset(page, row, column + static_cast<int>(i));
        if (at >= 0)
            buffer[i] = static_cast<char>(video.peek(segment, static_cast<std::uint32_t>(at)));
    }
}

void saveScreen(Machine& machine, ScreenBuffer& buffer) {
    const TextVideo& video = machine.textVideo();
    std::uint16_t segment = videoSegment(machine);
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = video.peek(segment, static_cast<std::uint32_t>(i));
}

void restoreScreen(Machine& machine, const ScreenBuffer& buffer) {
    TextVideo& video = machine.textVideo();
    std::uint16_t segment = videoSegment(machine);
    for (std::size_t i = 0; i < buffer.size(); ++i)
        video.poke(segment, static_cast<std::uint32_t>(i), buffer[i]);
}

void drawWindowBox(Machine& machine, std::int16_t left, std::int16_t top, std::int16_t right,
                   std::int16_t bottom, const std::string& title, std::int16_t style,
                   std::int16_t flags, std::int16_t fg, std::int16_t bg, std::int16_t page) {
    std::int16_t attr = 0;
    makeAttribute(fg, bg, attr);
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
    int h = (right - left) / 2, v = (bottom - top) / 2;
    Edges now{left + h, top + v, right - h, bottom - v};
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
    int cellsPerPass = (video.regenSize() / video.columnCount()) / 2 * 10;
    std::uint16_t segment = videoSegment(machine);
    for (int stripe : {0, 7, 1, 6, 2, 5, 3, 4}) {
        for (int k = 0; k < cellsPerPass; ++k) {
            int cell = 8 * k + stripe;
            putCell(video, segment, 0, cell / TextVideo::Columns + 1, cell % TextVideo::Columns + 1,
                    ' ', static_cast<std::uint8_t>(attr & 0xFF));
        }
        waitTicks(machine, 1);
    }
}

void colourDisplayTest(Machine& machine, std::int16_t& result) {
    result = machine.videoMode() == 7 ? 0 : -1;
}

void errorTone(Machine& machine) {
    constexpr double TimerHz = 1193182.0;
    machine.tone(TimerHz / 1331, 0.5);
    machine.tone(TimerHz / 1587, 0.75);
}

}  // namespace support
