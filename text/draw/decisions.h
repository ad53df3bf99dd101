// The draw table's betting judgement: what a computer seat bets when nobody has bet in the round
// and what it puts in facing a bet, before and after the draw, and the look the peeking seat
// takes at the player's hand. Zadi's advice runs the same rules for seat 0 as a Tight seat.
//
// The caller draws the chance, after reseeding from the clock's seconds at the start of each
// decision, in this order:
// - opening: the style roll, below styleRollRange(style);
// - facing a bet: the coin below 2 (the remark draw), then the style roll, which a seat that
//   bluffsThePot does not draw.
// The amounts come back before the caller's limits.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ega/stud/playing_style.h"

namespace text::draw {

using ega::stud::PlayingStyle;

// Everything the two decisions read, as the betting round leaves it just before the call.
struct DrawDecisionInputs {
    std::int16_t seat = 0;
    // The seat's value and marks from the evaluation the caller has just made of it.
    std::int16_t value = 0;
    std::int16_t straightFlag = 0;
    std::int16_t flushFlag = 0;
    bool drawStarted = false;
    // The seat that stood pat on nothing; 0 is nobody.
    std::int16_t patBluffer = 0;
    bool patHandSeen = false;
    PlayingStyle style = PlayingStyle::Tight;
    float seatMoney = 0;
    float pot = 0;
    std::int32_t toCall = 0;
    std::int16_t raiseCount = 0;
    std::int16_t smallBet = 0;
    std::int16_t bigBet = 0;
    // -1: nobody may look at the player's hand this deal.
    std::int16_t peekSeat = -1;
    // The seat that acts first in the round.
    std::int16_t highSeat = 0;
    std::int16_t lastRaiser = -1;
    std::int16_t lastBettor = 0;
    std::string lastBettorName;
    bool humanFolded = false;
    // What the seat before put in; 0 when it folded.
    float previousBet = 0;
};

struct DrawDecision {
    // 0 checks or folds, toCall calls, more raises.
    float betAmount = 0;
    // Empty: the decision names no reason and the one before stands.
    std::optional<std::string> reason;
};

// The style roll is below 15 for a Tight seat, 10 Medium, 5 Loose.
int styleRollRange(PlayingStyle style);

// The pat bluffer bets or raises the pot at every turn; seat 0 never is one.
bool bluffsThePot(const DrawDecisionInputs& in);

// Nobody has bet yet in the round.
DrawDecision openingDecision(const DrawDecisionInputs& in, int styleRoll);

// A bet of toCall stands. playerValue evaluates seat 0's hand for the peeking seat alone, as the
// module evaluates any seat, so that evaluation is what the module holds for seat 0 afterwards.
DrawDecision facingBetDecision(const DrawDecisionInputs& in, int coin, int styleRoll,
                               const std::function<std::int16_t()>& playerValue);

}  // namespace text::draw
