// The computer players' judgement in hold 'em: what a seat bets when nobody has bet yet in the
// betting round, what it puts in facing a bet, and why. Zadi's advice is the same judgement run
// for seat 0. The decisions print and say nothing; the betting turn caps and books what they
// return.
#pragma once

#include <cstdint>

#include "ega/holdem/scoring.h"
#include "ega/stud/decisions.h"
#include "ega/stud/playing_style.h"
#include "support/chance.h"

namespace ega::holdem {

using stud::Decision;
using stud::PlayingStyle;

// Everything a decision reads, as the betting turn leaves it just before the call.
struct HoldemDecisionInputs {
    std::int16_t actingSeat = 0;
    // 1 before the flop, 4, 5, 6 after flop, turn, river.
    std::int16_t cardRound = 1;
    // The acting seat's hole cards with the board so far, and that evaluation's marks: before
    // the flop 1 for suited or connected hole cards, after it 4 for four to a straight or flush.
    std::int16_t ownValue = 0;
    std::int16_t ownStraightFlag = 0, ownFlushFlag = 0;
    // The higher hole card; 100 + its value for a pocket pair.
    std::int16_t holeHigh = 0;
    // The board alone; 0 before the flop.
    std::int16_t boardValue = 0;
    std::int16_t boardStraightFlag = 0, boardFlushFlag = 0;
    std::int32_t toCall = 0;
    // lastRaiser is the last raise of the hand, -1 once that seat folds; openerSeat the first
    // seat to act in this betting round.
    std::int16_t raiseCount = 0, openerSeat = 0, lastRaiser = -1;
    PlayingStyle seatStyle = PlayingStyle::Tight;
    std::int16_t smallBet = 0, bigBet = 0;
    float pot = 0;
    // The table's cap as last computed.
    float maxBet = 0;
    // For the look at the player's hole cards.
    std::int16_t peekSeat = 0, humanBluffed = 0, humanFolded = 0;
    // The player's column: hole cards and the board so far.
    SevenCards humanCards{};
};

// Nobody has bet in the betting round yet: 0 checks, more bets that much.
Decision openingDecision(const HoldemDecisionInputs& in, support::Chance& chance);
// The seat owes toCall: 0 folds, toCall calls, more raises by the excess.
Decision facingBetDecision(const HoldemDecisionInputs& in, support::Chance& chance);

}  // namespace ega::holdem
