// The dealer's lines of a hand of seven-card stud worked out apart from the screen: between the
// betting rounds, and the remarks at the showdown and at a win by fold.
#pragma once

#include <cstdint>
#include <string_view>

#include "ega/stud/showdown_rules.h"

namespace ega::seven {

using stud::SeatRemark;

// The facts stud's remarks read, in a type of seven-card stud's own so that a call finds these.
struct ShowdownFacts : stud::ShowdownFacts {};
struct FoldWinFacts : stud::FoldWinFacts {
    int cardRound = 0;
};

// The dealer's line once the betting of `cardRound` is over, for the draw r (0..9) made for it:
// always one before the last card, sometimes one before the others, none after the last.
std::string_view roundOverLine(int cardRound, int r);

// r is the draw random(15) made for it. The player's win is remarked on by the first computer
// seat still in, a computer seat's win by the winner.
SeatRemark showdownRemark(const ShowdownFacts& facts, int r);

// r is the draw random(10) made for it. The last folder remarks on the player's win, the winner
// on its own.
SeatRemark foldWinRemark(const FoldWinFacts& facts, int r);

}  // namespace ega::seven
