// The rules of the GAME OPTIONS screen and the colour screen that need no screen: the options
// list, its arrows, and the colour steps.
#pragma once

#include <cstdint>
#include <string>

namespace text::main {

// The OK button below the thirteen lines of the options list.
constexpr std::int16_t OptionsOkLine = 14;

// Options line 1..13 as shown (59 characters), the check mark on the current value's line; ""
// for the empty lines 3 and 8 and for anything that is no line.
std::string optionsLine(std::int16_t line, std::int16_t practiceMode, std::int16_t pace,
                        std::int16_t gameSelection);
// The highlight after Up (step -1) or Down (+1): past an empty line, round from the OK button to
// line 1 and back.
std::int16_t nextOptionsLine(std::int16_t line, int step);
// The window or advice pair one step on in the colour-pair cycle; a pair outside it stays.
void nextColourPair(std::int16_t& fg, std::int16_t& bg);
// `tableFg` and `menuFg` go round 1..7.
std::int16_t nextColourNumber(std::int16_t colour);

}  // namespace text::main
