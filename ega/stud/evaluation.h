// Scoring a seat's cards in five-card stud: the HandValue every game module compares, the hand's
// name, and the cards arranged for the showdown's card-by-card tie break.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ega/stud/card.h"

namespace ega::stud {

// Card c of a seat as dealt: 0 the hole card, 1..4 the up cards. An undealt card is empty, and
// the extra place 5 always is, so reading one past the last card gives rank 0.
using SeatCards = std::array<Card, 6>;

struct HandState {
    std::int16_t seatFolded = 0;
    std::int16_t winnerByFold = -1;
    std::int16_t cardRound = 4;
};

struct Scoring {
    std::int16_t seatValue = 0;
    // Points into storage that lives as long as the program.
    std::string_view seatLabel;
    // Only the places scored are filled.
    SeatCards arrangedCards{};
    // The work arrays the computer players read after a call.
    std::array<std::string_view, 6> rankTexts{};
    std::array<char, 6> suitChars{};
    std::array<std::int16_t, 6> rankValues{};
    std::int16_t straightFlag = 0;
    std::int16_t flushFlag = 0;
};

// Where another five-card game's evaluation departs from these steps; the defaults are stud's.
struct EvaluationSteps {
    // The suit moves with its card when the made cards are put first.
    bool suitsFollowCards = false;
    // Empty places are no cards: they pair with nothing, so they never fill out a full house, a
    // four or a second pair.
    bool emptyPlacesAreNoCards = false;
    // "2 Pair, " rather than "2 pair, ".
    bool capitalTwoPair = false;
    // The four up cards' two pair is "2 Pair,  ", with two blanks, rather than "2 pair, ".
    bool showingTwoPairTwoBlanks = false;
};

// All five cards, for the showdown.
Scoring evaluateHand(const SeatCards& seatCards, const HandState& state = {});
// evaluateHand as the game's routine goes, one step at a time, for the evaluators of the other
// games to follow. evaluateHand gives the same for every hand, most of them by a quicker way.
Scoring evaluateHandGeneral(const SeatCards& seatCards, const HandState& state = {},
                            const EvaluationSteps& steps = {});

// What the others see after the first to the fourth up card.
Scoring evaluateShowing1(const SeatCards& seatCards);
Scoring evaluateShowing2(const SeatCards& seatCards);
Scoring evaluateShowing3(const SeatCards& seatCards);
Scoring evaluateShowing4(const SeatCards& seatCards);
// The showing scorer of a card round 1..4; round 0 scores nothing.
Scoring evaluateShowing(const SeatCards& seatCards, int cardRound,
                        const EvaluationSteps& steps = {});

// The seat's own cards 0..cardRound, hole card included; from round 4 on it is evaluateHand.
Scoring evaluateCurrentHand(const SeatCards& seatCards, const HandState& state);

}  // namespace ega::stud
