// Scoring the five-card stud hands of the text table: what a seat's up cards show the others,
// what its own cards so far are worth, and the five cards at the showdown with their arrangement
// for display and the card-by-card tie-break. Values are on the game's one hand-value scale.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "text/main/shared_block.h"
#include "text/stud/card.h"

namespace text::stud {

using main::SeatArray;

// Places 0..5: the tie-break reads one place past the last card, which stays empty.
using ScoredCards = std::array<TextCard, 6>;

// What the scorers leave for the seat they score, and what they share between seats.
struct Scoring {
    SeatArray<std::int16_t> showingValue{};
    SeatArray<std::string> showingName{};
    // The showing scorers fill places 1..n with the up cards, the own-hand scorers places 0..n
    // with every card, hole card included; highest first, equal ranks in dealing order.
    SeatArray<ScoredCards> sortedUpCards{};
    // The cards just scored, in the scorer's order, with their values: after evaluateHand the
    // values follow the arrangement only for a pair, two pair and three of a kind.
    ScoredCards workCards{};
    std::array<std::int16_t, 6> workValues{};
    // Set by the showing scorers and never cleared by them: they stand until an own-hand scorer
    // or the patter clears them.
    std::int16_t straightDraw = 0;
    std::int16_t flushDraw = 0;
    // The seat left when all the others folded; -1 while there is none.
    std::int16_t foldWinner = -1;
};

// Scores seat's up cards 1..n (n = upCards.size(), 1..4); an empty place is a card not dealt yet.
void evaluateShowing(Scoring& scoring, int seat, std::span<const TextCard> upCards);
// Scores seat's cards 0..cardRound (hole card first) for its own play; from card round 4 on it
// is evaluateHand.
void evaluateCurrentHand(Scoring& scoring, int seat, std::span<const TextCard, 5> cards,
                         int cardRound, bool folded);
// Scores seat's five cards and arranges them in sortedUpCards(seat, 0..4).
void evaluateHand(Scoring& scoring, int seat, std::span<const TextCard, 5> cards, int cardRound,
                  bool folded);

}  // namespace text::stud
