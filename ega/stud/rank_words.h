// Rank letters turned into the words the speech program should say; printed lines keep letters.
#pragma once

#include <string>

namespace ega::stud {

// The first "A", "K", "Q", "J" and, but for the draw's dealer, "9" of the line, in that order,
// each replaced once at most.
std::string cardRankWord(std::string lineText, bool niner = true);

}  // namespace ega::stud
