// The computer players' judgement in five-card draw: which cards a seat throws at the draw, what
// it bets when nobody has bet in the round, what it puts in facing a bet, and why. Zadi's advice
// is the same judgement run for seat 0. The decisions print and say nothing; the betting round and
// the draw limit, book and carry out what they return.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ega/draw/evaluation.h"
#include "ega/stud/decisions.h"
#include "ega/stud/playing_style.h"
#include "support/chance.h"

namespace ega::draw {

using stud::Decision;
using stud::PlayingStyle;

// Everything a betting decision reads, as the betting round leaves it just before the call.
struct DrawDecisionInputs {
    std::int16_t actingSeat = 0;
    // Set by the caller from its evaluation of the seat, with that evaluation's marks.
    std::int16_t ownValue = 0;
    std::int16_t straightFlag = 0;
    std::int16_t flushFlag = 0;
    bool drawStarted = false;
    std::int32_t toCall = 0;
    std::int16_t raiseCount = 0, openerSeat = 0, closingSeat = 0, lastRaiser = -1;
    // The previous action's amount at the table.
    float previousBet = 0;
    // Set at the draw; seat 0 is never a pat bluffer, so 0 is no bluffer.
    std::int16_t standPatSeen = 0, bluffPatSeat = 0;
    PlayingStyle seatStyle = PlayingStyle::Tight;
    float seatMoney = 0;
    std::int16_t smallBet = 0, bigBet = 0;
    float pot = 0;
    std::int16_t peekSeat = 0, humanBluffed = 0, humanFolded = 0;
    // The player's five cards, for the look at the player's hand.
    SeatCards humanCards{};
};

// Nobody has bet in the round yet.
Decision openingDecision(const DrawDecisionInputs& in, support::Chance& chance);
// The seat faces a bet or raise of toCall: 0 folds, toCall calls, more raises by the excess.
Decision facingBetDecision(const DrawDecisionInputs& in, support::Chance& chance);

struct DiscardInputs {
    // The seat's five cards as held.
    SeatCards seatCards{};
    // The seat's value at its last betting turn, which the pat bluff goes by.
    std::int16_t lastSeatValue = 0;
    PlayingStyle seatStyle = PlayingStyle::Tight;
    int seat = 0;
};

struct DiscardChoice {
    // The fresh evaluation of the seat's cards, from the draw on.
    Scoring evaluation;
    // The arranged cards with the thrown slots empty.
    SeatCards keptCards{};
    std::int16_t drawCount = 0;
    // Empty for the pat bluff, which leaves the previous line as it was.
    std::optional<std::string> discardText;
    // The caller then sets standPatSeen = 1 and bluffPatSeat = seat.
    bool patBluff = false;
};

// At most three cards are ever thrown.
DiscardChoice chooseDiscards(const DiscardInputs& in, support::Chance& chance);

// Zadi's discard advice as said: the first "T" becomes "10"; with speech on, a line starting
// "Discard" starts "Dis card", and the first "A" not followed by "c", the first "K", "Q", "J"
// become "Ace", "King", "Queen", "Jack".
std::string zadiDiscardLine(std::string discardText, bool speechOn);

}  // namespace ega::draw
