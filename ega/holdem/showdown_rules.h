// The remarks on a hand of hold 'em won by folding, worked out apart from the screen.
#pragma once

#include "ega/stud/showdown_rules.h"

namespace ega::holdem {

// r is the draw random(10) made for it. The last folder remarks on the player's win, the winner
// on its own.
stud::SeatRemark foldWinRemark(const stud::FoldWinFacts& facts, int r);

}  // namespace ega::holdem
