// The seven-card table's computer judgement, street by street: what a seat bets when nobody has
// bet yet, and what it puts in facing a bet, with the reason Zadi gives the player for the same.
// The turns limit and book what these return.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ega/stud/decisions.h"
#include "ega/stud/playing_style.h"
#include "text/main/shared_block.h"

namespace text::seven {

using ega::stud::Decision;
using ega::stud::JudgementDraws;
using ega::stud::PlayingStyle;
using main::SeatArray;

// Everything a decision reads, as the turn leaves it just before the call.
struct DecisionInputs {
    std::int16_t actingSeat = 0;
    // 2..6; 6 is the last down card.
    std::int16_t street = 2;
    // The seat's cards so far, down cards included, as evaluateCurrentHand left them.
    std::int16_t ownValue = 0;
    std::int16_t ownStraightDraw = 0;
    std::int16_t ownFlushDraw = 0;
    // The suit of the seat's top card in that evaluation: all three share it when the first up
    // card makes ownFlushDraw 1.
    char ownSuit = 0;
    // Opening: the first bettor's showing value. Facing: the best showing of the seats still in.
    std::int16_t bestShowing = 0;
    std::int16_t highSeat = 0;
    std::int16_t lastRaiser = -1;
    std::int32_t toCall = 0;
    std::int16_t raiseCount = 0;
    SeatArray<std::int16_t> flushShowing{};
    SeatArray<std::int16_t> seatFolded{};
    SeatArray<std::string> seatName{};
    PlayingStyle seatStyle = PlayingStyle::Tight;
    // The deciding seat's.
    float seatMoney = 0;
    float pot = 0;
    std::int16_t foldedCount = 0;
    std::int16_t peekSeat = 0;
    std::int16_t ante = 0;
    std::int16_t smallBet = 0;
    std::int16_t bigBet = 0;
    float tableLimit = 0;
};

// The draws are ega::stud::drawJudgement's, made before each decision in this order: a reseed
// from the clock's seconds, the coin (0 or 1, which the turn keeps as remarkDraw), then the
// bluff draw below 15, 10 or 5 for a Tight, Medium or Loose seat.

// Nobody has bet in the round yet: 0 checks.
Decision openingDecision(const DecisionInputs& inputs, const JudgementDraws& draws);
// A bet of toCall stands: 0 folds, toCall calls, more raises. valuePlayersHand scores seat 0's
// cards so far, for the peeking seat alone.
Decision facingBetDecision(const DecisionInputs& inputs, const JudgementDraws& draws,
                           const std::function<std::int16_t()>& valuePlayersHand);

}  // namespace text::seven
