/*
 * Turns PC attribute bytes and the BIOS cursor shape into what a terminal can show. Each function
 * depends on its arguments alone; colourStyle builds on ansiColour, while monochromeStyle leaves
 * both colours at -1, the terminal's default.
 */
#include "platform/backends/terminal/terminal_cells.h"

#include <algorithm>

namespace platform {

int ansiColour(int pc) {
    // Bits 0 and 2 change places and bit 1 stays: 6 (binary 110) becomes 3 (011).
    return (pc & 2) | ((pc & 1) << 2) | ((pc & 4) >> 2);
}

CellStyle colourStyle(std::uint8_t attribute, bool sixteenColours) {
    CellStyle style;
    int foreground = attribute & 0x0F;
    bool bright = (foreground & 8) != 0;
    // Attribute 0x4E has foreground 14: 6 maps to 3, giving 11 with sixteen colours, or 3 in bold
    // with eight.
    style.foreground = ansiColour(foreground & 7) + (bright && sixteenColours ? 8 : 0);
    style.bold = bright && !sixteenColours;
    style.background = ansiColour((attribute >> 4) & 7);
    style.blink = (attribute & 0x80) != 0;
    return style;
}

CellStyle monochromeStyle(std::uint8_t attribute) {
    CellStyle style;
    int foreground = attribute & 0x07;
    int background = (attribute >> 4) & 0x07;
    style.bold = (attribute & 0x08) != 0;
    style.blink = (attribute & 0x80) != 0;
    if (foreground == 0 && background == 0) {
        style.invisible = true;
    } else if (foreground == 0 && background == 7) {
        style.reverse = true;
    } else if (foreground == 1) {
        style.underline = true;
    }
    return style;
}

std::uint8_t swappedColours(std::uint8_t attribute) {
    return static_cast<std::uint8_t>((attribute & 0x88) | ((attribute & 0x07) << 4) |
                                     ((attribute >> 4) & 0x07));
}

CursorLook cursorLook(std::uint16_t shape, int cellHeight) {
    int start = shape >> 8;
    int end = shape & 0x1F;
    if ((start & 0x20) != 0) return CursorLook::Hidden;
    start &= 0x1F;
    if (start > end || start >= cellHeight) return CursorLook::Hidden;
    int lines = std::min(end, cellHeight - 1) - start + 1;
    return lines <= 2 ? CursorLook::Underline : CursorLook::Block;
}

}  // namespace platform
