// The five-card draw module: scoring a seat's five cards, on stud's HandValue scale, for the
// showdown and for the computer players' discards and bets.
#pragma once

#include "ega/stud/evaluation.h"

namespace ega::draw {

using stud::Card;
using stud::Scoring;
using stud::SeatCards;

// The seat's cards 0..4 as held; a slot emptied by a discard is no card and sorts last. The suit
// of arranged card k is suitChars[k]. straightFlag and flushFlag are 1 for a made straight or
// flush, and before the draw 4 for four cards in sequence or of one suit.
Scoring evaluateHand(const SeatCards& seatCards, bool drawStarted);
// Stud's evaluateHand is found through the cards' own namespace; without this a call that leaves
// out drawStarted would take it silently.
Scoring evaluateHand(const SeatCards& seatCards) = delete;

}  // namespace ega::draw
