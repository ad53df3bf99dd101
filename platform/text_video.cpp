#include "platform/text_video.h"

#include "platform/cp437.h"

namespace platform {

TextVideo::TextVideo(bool monochrome)
    : monochrome_(monochrome),
      mode_(monochrome ? 7 : 3),
      cursorShape_(monochrome ? 0x0B0C : 0x0607),
      memory_(static_cast<std::size_t>(Pages) * PageBytes) {
    setMode(mode_);
}

std::uint8_t TextVideo::peek(std::uint16_t seg, std::uint32_t offset) const {
    if (seg != segment() || offset >= memory_.size()) return 0xFF;
    return memory_[offset];
}

void TextVideo::poke(std::uint16_t seg, std::uint32_t offset, std::uint8_t value) {
    if (seg != segment() || offset >= memory_.size()) return;
    memory_[offset] = value;
    ++generation_;
}

void TextVideo::setMode(int mode) {
    mode_ = mode;
    if (isTextMode()) {
        for (std::size_t i = 0; i < memory_.size(); i += 2) {
            memory_[i] = ' ';
            memory_[i + 1] = 0x07;
        }
        activePage_ = 0;
        cursors_ = {};
    }
    ++generation_;
}

std::vector<std::string> TextVideo::textRows() const {
    std::vector<std::string> rows;
    const std::uint8_t* cells = page(activePage_);
    for (int r = 0; r < Rows; ++r) {
        std::string line;
        for (int c = 0; c < Columns; ++c)
            line += static_cast<char>(cells[(r * Columns + c) * 2]);
        auto end = line.find_last_not_of(std::string(" \0", 2));
        line.resize(end == std::string::npos ? 0 : end + 1);
        rows.push_back(cp437ToUtf8(line));
    }
    return rows;
}

}  // namespace platform
