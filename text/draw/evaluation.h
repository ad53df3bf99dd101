// The draw table's card sense: what a seat's five cards are worth and in which order they stand,
// and which of them a computer seat (or Zadi, for the player) throws away at the draw, and why.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ega/stud/playing_style.h"
#include "text/stud/card.h"
#include "text/stud/evaluation.h"

namespace text::draw {

using ega::stud::PlayingStyle;
using stud::ScoredCards;
using stud::TextCard;

// A seat's five cards. An empty place is a card thrown away and not replaced yet: it sorts last
// and is a rank of its own, so two or more of them pair with each other.
using DrawHand = std::array<TextCard, 5>;

struct DrawEvaluation {
    // The cards that make the hand first, then the others high to low; place 5 stays empty, for
    // the tie-break that reads one place past the last card.
    ScoredCards cards{};
    // Their rank values, moved with the cards, except that an ace-low straight keeps 14 5 4 3 2
    // while its cards read 5 4 3 2 A.
    std::array<std::int16_t, 6> values{};
    std::int16_t value = 0;
    std::string name;
    // 1 for five in sequence (of one suit); 4 for four of them, looked for before the draw only.
    std::int16_t straightFlag = 0;
    std::int16_t flushFlag = 0;
};

DrawEvaluation evaluateHand(const DrawHand& cards, bool drawStarted);

// The one time in 25 a loose seat with ten-high or worse stands pat on nothing: patDraw is the
// draw below 25, lastValue the seat's value as it was last evaluated. The caller then draws
// nothing, sets patHandSeen and patBluffer, and leaves the advice and the cards as they were.
bool standsPatAsBluff(int patDraw, PlayingStyle style, int lastValue);

struct DiscardChoice {
    // The fresh evaluation of the seat's cards, which every rule reads.
    DrawEvaluation evaluation;
    // evaluation.cards 0..4 with the thrown places empty: the seat's hand until it draws.
    DrawHand kept{};
    std::int16_t drawCount = 0;
    std::string adviceAction;
};

// No reseed: the draw below 25 for standsPatAsBluff comes first and, unless the seat stands pat
// on it, the coin below 2 for this choice. Both are the remark draw in turn. At most three cards
// are ever thrown.
DiscardChoice chooseDiscards(const DrawHand& cards, bool drawStarted, int coin);

}  // namespace text::draw
