// The computer players' judgement in seven-card stud: what a seat bets when nobody has bet yet,
// what it puts in facing a bet, and why. Zadi's advice is the same judgement run for seat 0.
// The decisions print and say nothing; the betting round limits and books what they return.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ega/seven/scoring.h"
#include "ega/stud/decisions.h"
#include "ega/stud/playing_style.h"
#include "support/chance.h"

namespace ega::seven {

using stud::Decision;
using stud::PlayingStyle;

// Everything a decision reads, as the betting round leaves it just before the call.
struct SevenDecisionInputs {
    std::int16_t actingSeat = 0;
    // 2..6; 6 is the last round.
    std::int16_t cardRound = 2;
    // The acting seat's hand so far, hidden cards included, with that evaluation's marks.
    std::int16_t ownValue = 0;
    std::int16_t ownStraightFlag = 0, ownFlushFlag = 0;
    // Opening: the first bettor's showing value. Facing: the best showing of all seats still
    // in, the acting seat's own included.
    std::int16_t bestShowing = 0;
    std::int32_t toCall = 0;
    std::int16_t raiseCount = 0, openerSeat = 0, lastRaiser = -1;
    std::array<std::int16_t, 5> seatFolded{};
    // 1 for a seat whose up cards show a possible flush this round.
    std::array<std::int16_t, 5> showsFlush{};
    std::array<std::string, 5> seatName{};
    PlayingStyle seatStyle = PlayingStyle::Tight;
    float seatMoney = 0;
    std::int16_t ante = 0, smallBet = 0, bigBet = 0;
    float pot = 0;
    // The table's cap as last computed.
    float maxBet = 0;
    std::int16_t foldedCount = 0;
    std::int16_t speechOn = 0;
    // For the look at the player's whole hand.
    std::int16_t peekSeat = 0, humanBluffed = 0;
    // The player's cards as dealt, rows 0..cardRound.
    SevenCards humanCards{};
};

// Nobody has bet in the round yet.
Decision openingDecision(const SevenDecisionInputs& in, support::Chance& chance);
// The seat faces a bet or raise of toCall: 0 folds, toCall calls, more raises by the excess.
Decision facingBetDecision(const SevenDecisionInputs& in, support::Chance& chance);

}  // namespace ega::seven
