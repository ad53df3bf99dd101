// QUILLBROOK in big letters of double-line box characters, four rows of 46 cells (UTF-8 here;
// code page 437 on the screen): the title banner, the class's logo and the installer's draw it.
#pragma once

namespace support {

constexpr int LogoWidth = 46;
constexpr const char* LogoLetters[4] = {
    "╔══╗ ╦  ╦ ╦ ╦    ╦    ╔═╗  ╔══╗ ╔══╗ ╔══╗ ╦  ╦",
    "║  ║ ║  ║ ║ ║    ║    ╠═╩╗ ╠═╦╝ ║  ║ ║  ║ ╠═╦╝",
    "║ ╔╣ ║  ║ ║ ║    ║    ║  ║ ║ ╚╗ ║  ║ ║  ║ ║ ╚╗",
    "╚═╩╝ ╚══╝ ╩ ╚═══ ╚═══ ╚══╝ ╩  ╩ ╚══╝ ╚══╝ ╩  ╩",
};

}  // namespace support
