/*
 * Moves a rectangle of the active text page up by copying character and attribute bytes within
 * video memory. The 1-based bounds become 0-based and are clipped to the page before the copy, and
 * rows whose source lies below the window turn into blanks.
 */
#include "support/text_scroll.h"

#include <algorithm>

namespace support {

namespace {

// The video services read only the low byte of each register.
int lowByte(std::int16_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

}  // namespace

void scrollWindow(platform::Machine& machine, const std::int16_t& column1, const std::int16_t& row1,
                  const std::int16_t& column2, const std::int16_t& row2,
                  const std::int16_t& lines) {
    platform::TextVideo& video = machine.textVideo();
    constexpr int Columns = platform::TextVideo::Columns;
    constexpr int Rows = platform::TextVideo::Rows;
    const int page = video.activePage();
    const int top = lowByte(row1) - 1;
    const int left = lowByte(column1) - 1;
    // Placed ahead of the clipping and the early return, so the cursor moves even when the window
    // holds no cells.
    video.setCursor(page, top, left);
    const std::uint16_t segment = video.segment();
    const std::uint32_t base = static_cast<std::uint32_t>(page) * platform::TextVideo::PageBytes;
    auto at = [&](int row, int column) {
        return base + static_cast<std::uint32_t>((row * Columns + column) * 2);
    };
    const bool onPage = top >= 0 && top < Rows && left >= 0 && left < Columns;
    // Read before the loop, which may overwrite the top-left cell.
    const std::uint8_t attr = onPage ? video.peek(segment, at(top, left) + 1) : 0x07;
    const int first = std::max(top, 0), last = std::min(lowByte(row2) - 1, Rows - 1);
    const int from = std::max(left, 0), to = std::min(lowByte(column2) - 1, Columns - 1);
    if (first > last || from > to) return;
    const int height = last - first + 1;
    // Rows 4 to 12 give height 9, so 0 lines and 40 lines both become a shift of 9, which puts
    // every source past last.
    const int shift = lowByte(lines) == 0 || lowByte(lines) >= height ? height : lowByte(lines);
    // Going downwards, each source row is read before its own turn to be overwritten.
    for (int row = first; row <= last; ++row) {
        const int source = row + shift;
        for (int column = from; column <= to; ++column) {
            std::uint8_t character = ' ', cellAttr = attr;
            if (source <= last) {
                character = video.peek(segment, at(source, column));
                cellAttr = video.peek(segment, at(source, column) + 1);
            }
            video.poke(segment, at(row, column), character);
            video.poke(segment, at(row, column) + 1, cellAttr);
        }
    }
}

}  // namespace support
