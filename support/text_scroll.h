// The window scroll of the text programs: a rectangle of the shown page scrolled up through the
// video services, the new lines blank in the attribute of the window's top-left cell.
#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace support {

// Columns and rows from 1; 0 lines blanks the whole window. The cursor is left at the window's
// top-left cell. Cells off the 80x25 page are never written.
void scrollWindow(platform::Machine& machine, const std::int16_t& column1, const std::int16_t& row1,
                  const std::int16_t& column2, const std::int16_t& row2, const std::int16_t& lines);

}  // namespace support
