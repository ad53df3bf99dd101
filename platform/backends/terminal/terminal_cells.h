// How a text cell and the cursor look in a terminal: the attribute as ANSI colours (or, on a
// monochrome display, as the monochrome adapter's underline, bold, reverse and invisible
// cells) and the cursor's shape as none, an underline or a block.
#pragma once

#include <cstdint>

namespace platform {

struct CellStyle {
    int foreground = -1;  // ANSI 0..15 (0..7 with bold on 8-colour terminals); -1 the default
    int background = -1;  // ANSI 0..7; -1 the default
    bool bold = false;
    bool blink = false;
    bool underline = false;
    bool reverse = false;
    bool invisible = false;
    bool operator==(const CellStyle&) const = default;
};

// The PC's colour order is black, blue, green, cyan, red, magenta, brown, white; ANSI's has
// blue and red (and so cyan and brown) the other way round.
int ansiColour(int pc);
// Foreground 0..15, background 0..7, bit 7 blinking. With 8 colours bright is bold.
CellStyle colourStyle(std::uint8_t attribute, bool sixteenColours);
CellStyle monochromeStyle(std::uint8_t attribute);
// The mouse cursor's cell: foreground and background swapped, intensity and blink kept.
std::uint8_t swappedColours(std::uint8_t attribute);

enum class CursorLook { Hidden, Underline, Block };
// The BIOS cursor shape (start line x 256 + end line) in a cell of cellHeight scan lines.
CursorLook cursorLook(std::uint16_t shape, int cellHeight);

}  // namespace platform
