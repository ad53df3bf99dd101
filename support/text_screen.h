// The text edition's screen routines: characters and attributes straight into text video memory
// (80x25, rows and columns from 1, pages 0 to 3), the whole screen saved and put back, framed
// windows, the blinds wipe and the display test. Arguments are passed as the programs pass them;
// flags are -1 (true) or 0. Cells before row 1 or past row 25 are dropped; a text that runs past
// column 80 goes on at the next row.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/machine.h"

namespace support {

using platform::Machine;

// Page 0's 2000 cells in screen order, each as character code then attribute.
using ScreenBuffer = std::array<std::uint8_t, 4000>;

// Foreground 0..31 (16..31 blink) on background 0..7.
void makeAttribute(std::int16_t fg, std::int16_t bg, std::int16_t& attr);
// Nothing for a page outside 0..3 or an empty text.
void writeStringAttr(Machine& machine, std::int16_t page, const std::string& text, std::int16_t row,
                     std::int16_t column, std::int16_t attr);
// The characters (never the attributes) of min(n, buffer length) cells over the start of the
// buffer, which keeps its length. Nothing for a page outside 0..3, n of 0 or an empty buffer.
void readScreenCells(Machine& machine, std::int16_t page, std::string& buffer, std::int16_t row,
                     std::int16_t column, std::int16_t n);
void saveScreen(Machine& machine, ScreenBuffer& buffer);
void restoreScreen(Machine& machine, const ScreenBuffer& buffer);
// The interior is columns left..right, rows top..bottom, cleared; the frame lies one cell
// outside it. Styles: 0 blank, 1 single, 2 double, 3 double sides, 4 and above double top and
// bottom. flags: bit 0 grows the window from its centre; 2 or more adds a black shadow one row
// down and two columns to the left. A monochrome display draws on page 0 whatever the page.
void drawWindowBox(Machine& machine, std::int16_t left, std::int16_t top, std::int16_t right,
                   std::int16_t bottom, const std::string& title, std::int16_t style,
                   std::int16_t flags, std::int16_t fg, std::int16_t bg, std::int16_t page);
// Blanks page 0 in the attribute, in eight interleaved stripes of every eighth cell, one tick
// apart, like closing blinds.
void wipeScreen(Machine& machine, std::int16_t attr);
// 0 in the monochrome text mode (7), -1 otherwise.
void colourDisplayTest(Machine& machine, std::int16_t& result);
// Edits one line in place, starting from the default text; the result's length is the field's
// width, and the edited text comes back in it with a character 0 after its last non-blank one
// (none when the last cell is used). The extended-key exit ends the edit on every extended key
// but Ins and Del, the Ctrl exit on any key struck with Ctrl; with control characters set, codes
// below 32 (but Backspace, Enter and Esc) are text. Shift state: 1 per Shift key, 4 Ctrl, 8 Alt,
// at the last key. Error 1: a result of length 0 or above 255; 3: a page outside 0..3; 2: a
// default text longer than the field. On an error no other output is written.
void fieldInput(Machine& machine, const std::string& defaultText, std::int16_t attr,
                std::int16_t normalCursor, std::int16_t insertCursor, std::int16_t fill,
                std::int16_t row, std::int16_t column, std::int16_t page, std::int16_t extendedExit,
                std::int16_t ctrlExit, std::int16_t controlChars, std::int16_t& shiftState,
                std::int16_t& scanCode, std::int16_t& charCode, std::string& result,
                std::int16_t& error);

// --- the library's own ---
// Two falling beeps for a refused key.
void errorTone(Machine& machine);
// B000h on an 80x25 monochrome display (equipment word bits 4 and 5), B800h otherwise.
std::uint16_t videoSegment(Machine& machine);

}  // namespace support
