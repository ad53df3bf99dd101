// The computer's judgement at the text hold 'em table: what a seat bets when nobody has bet yet in
// the betting round, what it puts in facing a bet, and why. Zadi's advice is the same judgement
// run for seat 0. The decisions print and say nothing; the betting turns cap and book what they
// return.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ega/stud/playing_style.h"
#include "support/chance.h"

namespace text::holdem {

using ega::stud::PlayingStyle;

// Everything a decision reads, as the betting turn leaves it just before the call.
struct DecisionInputs {
    // 0 when the advice is asked for the player's seat.
    std::int16_t actingSeat = 0;
    // 1 before the flop, 4 after the flop, 5 after the turn, 6 after the river.
    std::int16_t cardRound = 1;

    // The seat's hole cards with the board so far, and that evaluation's flags: before the flop
    // 1 for suited or consecutive hole cards; from the flop on 4 for four to a straight or a
    // flush, 1 for one made.
    std::int16_t ownValue = 0;
    std::int16_t ownStraightDraw = 0;
    std::int16_t ownFlushDraw = 0;
    // The higher hole card's rank value, 100 + it for a pocket pair.
    std::int16_t holeValue = 0;

    // The board alone after the latest street; 0 before the flop. boardTopCard is the first card
    // of the river board as the evaluator arranged it.
    std::int16_t boardValue = 0;
    std::int16_t boardStraightDraw = 0;
    std::int16_t boardFlushDraw = 0;
    std::int16_t boardTopCard = 0;

    // lastRaiser is the hand's last raise, -1 none; highSeat the first seat to act this round.
    std::int16_t lastRaiser = -1;
    std::int16_t highSeat = 0;
    std::int16_t raiseCount = 0;
    std::int32_t toCall = 0;

    // Seat 0 plays Tight.
    PlayingStyle seatStyle = PlayingStyle::Tight;
    std::int16_t smallBet = 0;
    std::int16_t bigBet = 0;
    std::int16_t ante = 0;
    float tableLimit = 0;
    float pot = 0;

    // For the look at the player's hole cards: the hand's peeking seat, and seatFolded of seat 0.
    std::int16_t peekSeat = -1;
    std::int16_t playerFolded = 0;
};

// The two draws a decision makes before any rule. drawDecision makes them in this order, which a
// seeded run depends on:
//   1. the generator is reseeded (from the clock's seconds, by the chance the module hands in);
//   2. coin = random(2);
//   3. with coin 0, styleRoll = random(15);
//   4. then a Medium seat draws styleRoll = random(10) and a Loose one random(5).
// A Tight seat whose coin is 1 draws nothing more and keeps previousRoll, the module's styleRoll
// of the decision before, whichever seat made it. The module keeps coin as remarkDraw and
// styleRoll as styleRoll.
struct DecisionDraws {
    std::int16_t coin = 0;
    std::int16_t styleRoll = 0;
};
DecisionDraws drawDecision(PlayingStyle style, std::int16_t previousRoll, support::Chance& chance);

struct Decision {
    // Opening: 0 checks, more bets that much. Facing: 0 folds, toCall calls, more raises by the
    // difference. The amount is the rule's own, before any cap: "Probably have the best two
    // pair" puts in 5 bigBet whatever is owed, which can be less than the call; the facing-bet
    // turn's caps book such an amount as a call.
    float betAmount = 0;
    // Empty: the rule names no reason and the previous adviceReason stands.
    std::optional<std::string> reason;
    // 1 when the seat looked at the player's cards and decided by playerValue alone.
    std::int16_t peekFlag = 0;
    std::int16_t playerValue = 0;
};

// Nobody has bet in the betting round yet.
Decision openingDecision(const DecisionInputs& inputs, const DecisionDraws& draws);

// The seat owes toCall. valuePlayersHand scores seat 0's hole cards with the board so far, as
// the seat's own were scored, without touching the deciding seat's evaluation; it is called only
// by the peeking seat, and at most once.
Decision facingBetDecision(const DecisionInputs& inputs, const DecisionDraws& draws,
                           const std::function<std::int16_t()>& valuePlayersHand);

}  // namespace text::holdem
