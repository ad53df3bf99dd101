// Text video memory: four pages of 80x25 cells (character, attribute) at B800h on a colour
// adapter or B000h on a monochrome one, as the equipment word says; the cursor and the BIOS
// video mode, and the BIOS data the text screen code reads.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TextVideo {
  public:
    static constexpr int Columns = 80;
    static constexpr int Rows = 25;
    static constexpr int PageBytes = 4096;  // the regen buffer size of one page
    static constexpr int Pages = 4;
    static constexpr std::uint16_t ColourSegment = 0xB800;
    static constexpr std::uint16_t MonoSegment = 0xB000;

    explicit TextVideo(bool monochrome = false);

    bool monochrome() const { return monochrome_; }
    // BIOS data area: the equipment word (bits 4-5 = 11b for an 80x25 monochrome display),
    // the column count, the regen buffer size and the CRT controller's base port.
    std::uint16_t equipmentWord() const { return monochrome_ ? 0x0030 : 0x0020; }
    int columnCount() const { return Columns; }
    int regenSize() const { return PageBytes; }
    std::uint16_t crtBasePort() const { return monochrome_ ? 0x3B4 : 0x3D4; }
    std::uint16_t segment() const { return monochrome_ ? MonoSegment : ColourSegment; }

    // Memory at segment:offset; the other adapter's segment has no memory (reads give FFh).
    // Inline: the text screens go through them byte by byte.
    std::uint8_t peek(std::uint16_t seg, std::uint32_t offset) const {
        if (seg != segment() || offset >= memory_.size()) return 0xFF;
        return memory_[offset];
    }
    void poke(std::uint16_t seg, std::uint32_t offset, std::uint8_t value) {
        if (seg != segment() || offset >= memory_.size()) return;
        memory_[offset] = value;
        ++generation_;
    }
    // Cells from offset on: each character with the attribute after it, two pokes a cell.
    void pokeCells(std::uint16_t seg, std::uint32_t offset, std::string_view characters,
                   std::uint8_t attribute);
    // As many peeks or pokes from offset on, one after the other.
    void peekBytes(std::uint16_t seg, std::uint32_t offset, std::span<std::uint8_t> to) const;
    void pokeBytes(std::uint16_t seg, std::uint32_t offset, std::span<const std::uint8_t> from);
    std::uint8_t* page(int p) { return &memory_[static_cast<std::size_t>(p) * PageBytes]; }
    const std::uint8_t* page(int p) const {
        return &memory_[static_cast<std::size_t>(p) * PageBytes];
    }

    // Video mode: 3 colour text, 7 monochrome text; setting a text mode clears every page.
    int mode() const { return mode_; }
    void setMode(int mode);
    bool isTextMode() const { return (mode_ >= 0 && mode_ <= 3) || mode_ == 7; }
    int activePage() const { return activePage_; }
    void setActivePage(int p) {
        if (p >= 0 && p < Pages) activePage_ = p;
    }

    struct Cursor {
        int row = 0;  // 0-based, as the BIOS counts
        int column = 0;
    };
    Cursor cursor(int p) const { return cursors_[static_cast<std::size_t>(p & 3)]; }
    void setCursor(int p, int row, int column) {
        cursors_[static_cast<std::size_t>(p & 3)] = {row, column};
    }
    // Start scan line x 256 + end scan line; bit 5 of the start line hides it.
    std::uint16_t cursorShape() const { return cursorShape_; }
    void setCursorShape(std::uint16_t shape) { cursorShape_ = shape; }

    // The shown page as 25 rows of UTF-8, trailing blanks dropped.
    std::vector<std::string> textRows() const;
    // Counts writes, so a front end knows when to redraw.
    std::uint64_t generation() const { return generation_; }

  private:
    bool monochrome_;
    int mode_;
    int activePage_ = 0;
    std::array<Cursor, Pages> cursors_{};
    std::uint16_t cursorShape_;
    std::uint64_t generation_ = 0;
    std::vector<std::uint8_t> memory_;
};

}  // namespace platform
