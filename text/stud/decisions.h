// The computer's judgement at the text stud table. The rules the EGA table shares are linked
// from there; the text table's own come first facing a bet: the low funds, the look at the
// player's hand, which goes by that hand alone, and the cheap call by the table's ante.
#pragma once

#include <cstdint>
#include <functional>

#include "ega/stud/decisions.h"

namespace text::stud {

using ega::stud::Decision;
using ega::stud::DecisionInputs;
using ega::stud::JudgementDraws;

// What the peeking seat puts in once it has valued the player's whole hand at playerValue.
float amountByPlayersHand(int cardRound, int ownValue, int bestShowing, std::int32_t toCall,
                          float pot, int playerValue);

// Nobody has bet yet: the EGA table's rules, ega::stud::openingDecision. A bet stands:
// valuePlayersHand scores seat 0's cards so far, for the peeking seat alone.
Decision facingBetDecision(DecisionInputs inputs, const JudgementDraws& draws, std::int16_t ante,
                           const std::function<std::int16_t()>& valuePlayersHand);

}  // namespace text::stud
