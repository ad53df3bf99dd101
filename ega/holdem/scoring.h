// Scoring in hold 'em: the board alone after the flop and the turn, five cards, and a seat's own
// cards so far, on the seven-card games' column and HandValue scale.
#pragma once

#include <cstdint>

#include "ega/seven/scoring.h"

namespace ega::holdem {

using seven::Scoring;
using seven::SevenCards;

// Hold 'em's own type, so that a call of evaluateCurrentHand with it finds hold 'em's scorer and
// not, through its argument, seven-card stud's of the same parameters.
struct HandState : seven::HandState {};

// A seat's column: rows 0-1 the hole cards, 2-4 the flop, 5 the turn, 6 the river. The board's
// own column holds the board in rows 2-6, and after the river in rows 0-4.

// The flop, rows 2-4, sorted highest first into the same rows; flags 1 for three in a run or of
// one suit.
Scoring scoreFlopBoard(const SevenCards& column);
// The flop and the turn, rows 2-5, sorted so; flags 4 for four in a run or of one suit.
Scoring scoreTurnBoard(const SevenCards& column);

// Rows 0-4. Seven-card stud's five-card evaluator already keeps the suit that four of the five
// share (fourSuit), which is all that hold 'em adds to it.
using seven::evaluateHand;

struct CurrentHand {
    Scoring scoring;
    // The higher hole card's value, or 100 + it for a pocket pair.
    std::int16_t holeHigh = 0;
};

// Rows 0 to state.cardRound, which is 1, 4, 5 or 6: after the flop, the turn and the river as
// seven-card stud values its five, six and seven cards; before the flop the two hole cards alone.
CurrentHand evaluateCurrentHand(const SevenCards& column, const HandState& state);

}  // namespace ega::holdem
