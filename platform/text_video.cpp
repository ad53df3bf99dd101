/*
 * Block access to text video memory, plus mode setting and reading the page back as text. Writes
 * are bounded by the one adapter's memory, and what falls outside is dropped. Each stored byte
 * raises the generation counter, as a single poke does, so a front end can compare counts to see a
 * change.
 */
#include "platform/text_video.h"

#include <algorithm>

#include "platform/cp437.h"

namespace platform {

TextVideo::TextVideo(bool monochrome)
    : monochrome_(monochrome),
      mode_(monochrome ? 7 : 3),
      cursorShape_(monochrome ? 0x0B0C : 0x0607),
      memory_(static_cast<std::size_t>(Pages) * PageBytes) {
    // Needs memory_ already allocated, since it fills each cell with a blank.
    setMode(mode_);
}

void TextVideo::peekBytes(std::uint16_t seg, std::uint32_t offset,
                          std::span<std::uint8_t> to) const {
    std::size_t inside = 0;
    if (seg == segment() && offset < memory_.size()) {
        inside = std::min(to.size(), memory_.size() - offset);
        std::copy_n(memory_.begin() + offset, inside, to.begin());
    }
    // Whatever lies past the end of memory, or the whole span for the other segment, reads as FFh.
    std::fill(to.begin() + static_cast<std::ptrdiff_t>(inside), to.end(), 0xFF);
}

void TextVideo::pokeBytes(std::uint16_t seg, std::uint32_t offset,
                          std::span<const std::uint8_t> from) {
    if (seg != segment() || offset >= memory_.size()) return;
    std::size_t inside = std::min(from.size(), memory_.size() - offset);
    std::copy_n(from.begin(), inside, memory_.begin() + offset);
    generation_ += inside;
}

void TextVideo::pokeCells(std::uint16_t seg, std::uint32_t offset, std::string_view characters,
                          std::uint8_t attribute) {
    if (seg != segment() || offset >= memory_.size()) return;
    std::size_t room = memory_.size() - offset;
    // Whole cells only: with 5 bytes of room and 4 characters, two cells fit. The odd byte then
    // takes the third character below, just as single pokes would leave it.
    std::size_t cells = std::min(characters.size(), room / 2);
    std::uint8_t* at = memory_.data() + offset;
    for (std::size_t i = 0; i < cells; ++i, at += 2) {
        at[0] = static_cast<std::uint8_t>(characters[i]);
        at[1] = attribute;
    }
    generation_ += 2 * cells;
    // A last character with no room for its attribute.
    if (cells < characters.size() && room % 2 == 1) {
        *at = static_cast<std::uint8_t>(characters[cells]);
        ++generation_;
    }
}

void TextVideo::setMode(int mode) {
    mode_ = mode;
    // A mode that is not text leaves the cells, active page and cursors as they were.
    if (isTextMode()) {
        for (std::size_t i = 0; i < memory_.size(); i += 2) {
            memory_[i] = ' ';
            memory_[i + 1] = 0x07;
        }
        activePage_ = 0;
        cursors_ = {};
    }
    // Raised for every mode, so a switch that stores no cell still shows as a change.
    ++generation_;
}

std::vector<std::string> TextVideo::textRows() const {
    std::vector<std::string> rows;
    const std::uint8_t* cells = page(activePage_);
    for (int r = 0; r < Rows; ++r) {
        std::string line;
        for (int c = 0; c < Columns; ++c)
            line += static_cast<char>(cells[(r * Columns + c) * 2]);
        // The explicit length 2 keeps the NUL in the set; NUL cells at the end of a row are
        // trimmed like blanks. Trimming comes before the conversion, while one byte is still one
        // cell.
        auto end = line.find_last_not_of(std::string(" \0", 2));
        line.resize(end == std::string::npos ? 0 : end + 1);
        rows.push_back(cp437ToUtf8(line));
    }
    return rows;
}

}  // namespace platform
