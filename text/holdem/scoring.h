// Hold 'em's scorers: the board alone after the flop and after the turn, and a seat's two hole
// cards with the board so far, which the decisions read. Five cards and more go through the
// seven-card table's evaluator and best-five search.
#pragma once

#include <cstddef>
#include <cstdint>

#include "text/seven/evaluation.h"

namespace text::holdem {

using seven::HandFacts;
using seven::SeatColumn;

// The column of the board alone, beside the five seats'; nobody folds it or wins with it.
constexpr std::size_t BoardColumn = 5;

// showingValue and showingName are this table's seatValue and handName.
struct Scoring : seven::Scoring {
    // The two hole cards alone: the higher rank value, or 100 + the rank of a pocket pair.
    std::int16_t holeValue = 0;
};

// The flop, rows 2-4 of the board column, valued into column 5; the flags: 1 for three in
// sequence / of one suit.
void scoreFlop(Scoring& scoring, const SeatColumn& board);
// The four cards of rows 2-5; the flags: 4 for four in sequence / of one suit.
void scoreTurn(Scoring& scoring, const SeatColumn& board);

// The seat's rows 0..cardRound: the two hole cards (cardRound 1), then with the flop (4), the
// turn (5) and the river (6). `facts` go to the five-card evaluator.
void evaluateCurrentHand(Scoring& scoring, std::size_t seat, const SeatColumn& cards, int cardRound,
                         const HandFacts& facts);

}  // namespace text::holdem
