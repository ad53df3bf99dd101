/*
 * Trims the amount a seat's judgement has named to what the table, the pot and the seat's money
 * permit. The caps are applied one after another to the running amount, so their order matters,
 * and the results come back in a struct without touching any game state.
 */
#include "ega/stud/bet_caps.h"

#include <cmath>

#include "ega/stud/player_turn_rules.h"

namespace ega::stud {

OpeningCap capOpeningBet(float betAmount, float pot, float seatMoney, float tableLimit,
                         std::int16_t humanTopBet, std::int16_t ownValue,
                         std::int16_t strongOpening) {
    OpeningCap cap;
    // Reports the action's limit alone: with a pot of 7 and a limit of 10 the bet drops to 7 but
    // maxBet stays 10.
    cap.maxBet = isPotLimit(tableLimit) ? pot : tableLimit;
    if (betAmount > pot) betAmount = pot;
    if (seatMoney < betAmount) betAmount = seatMoney;
    if (betAmount > cap.maxBet) betAmount = cap.maxBet;
    // Money of -4 has pulled the bet down to -4 by now; it becomes a check.
    if (betAmount < 0) betAmount = 0;
    if (humanTopBet < betAmount && ownValue < strongOpening) betAmount = humanTopBet;
    cap.betAmount = betAmount;
    return cap;
}

FacingCap capFacingBet(float betAmount, std::int32_t toCall, float pot, float seatMoney,
                       float tableLimit, std::int16_t raiseCount, std::int32_t raiseAmount) {
    FacingCap cap;
    auto owed = static_cast<float>(toCall);
    cap.maxBet = actionLimit(owed, tableLimit, pot);
    if (betAmount > cap.maxBet) betAmount = cap.maxBet;
    // A bet of 0 is left out so that a fold cannot turn into a call. Owing 5 and wanting 10, money
    // of 8 puts in 8, while money of 2 puts in 5 on the marker.
    if (seatMoney < betAmount && betAmount > 0) {
        betAmount = seatMoney > owed ? seatMoney : owed;
        cap.onMarker = seatMoney - betAmount < 0;
    }
    if (betAmount > pot) betAmount = pot;
    if (owed < betAmount) {
        // Three raises already made leave only the call.
        if (raiseCount < 3) {
            raiseAmount = static_cast<std::int32_t>(std::nearbyint(betAmount - owed));
        } else {
            betAmount = owed;
        }
    }
    cap.betAmount = betAmount;
    cap.raiseAmount = raiseAmount;
    return cap;
}

}  // namespace ega::stud
