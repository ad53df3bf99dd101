// What a computer seat (or Zadi playing seat 0) may put in, after its judgement named an amount:
// the same caps in every game module, but for how strong a hand must be to bet past the
// player's largest bet.
#pragma once

#include <cstdint>

namespace ega::stud {

// The hand value from which five-card stud's opening bet may pass the player's largest bet; the
// other games use 200.
inline constexpr std::int16_t StudStrongOpening = 114;

struct OpeningCap {
    float betAmount = 0;
    float maxBet = 0;  // the largest bet allowed for the action, as the shared block keeps it
};
// At most the pot, the seat's money and the action's limit (the pot at the pot-limit table, the
// table limit otherwise), never below 0; no more than the player's largest bet unless the seat's
// own hand reaches `strongOpening`.
OpeningCap capOpeningBet(float betAmount, float pot, float seatMoney, float tableLimit,
                         std::int16_t humanTopBet, std::int16_t ownValue,
                         std::int16_t strongOpening);

struct FacingCap {
    float betAmount = 0;
    float maxBet = 0;
    std::int32_t raiseAmount = 0;
    bool onMarker = false;  // the seat calls what its money no longer covers
};
// At most the action's limit and the pot; short of money, the seat puts in what it has or at
// least the call, on its marker; a raise beyond the third of the round is only a call.
// `raiseAmount` comes back unchanged unless the bet raises.
FacingCap capFacingBet(float betAmount, std::int32_t toCall, float pot, float seatMoney,
                       float tableLimit, std::int16_t raiseCount, std::int32_t raiseAmount);

}  // namespace ega::stud
