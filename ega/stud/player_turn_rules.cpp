/*
 * Stateless arithmetic: each result depends on the arguments alone, so the caller keeps the
 * running count that rackChipsGone returns and chipOnOffer reads.
 */
#include "ega/stud/player_turn_rules.h"

#include <algorithm>

namespace ega::stud {

bool chipOnOffer(int kind, int chipsGone) {
    // Kinds go from the dearest down: with chipsGone 1 only kind 3 fails (1 < 1), with 4 even kind
    // 0 does.
    return chipsGone < 4 - kind;
}

float chipValue(int kind, int ante, int smallBet, int bigBet) {
    switch (kind) {
        case 0:
            return static_cast<float>(ante);
        case 1:
            return static_cast<float>(smallBet);
        case 2:
            return static_cast<float>(bigBet);
        default:
            return 5.0f * static_cast<float>(bigBet);
    }
}

float actionLimit(float toCall, float tableLimit, float potAtTurnStart) {
    if (!isPotLimit(tableLimit)) return toCall + tableLimit;
    return 2 * toCall + potAtTurnStart;
}

ChipLabel chipLabel(bool openingTurn, float betAmount, float toCall) {
    if (openingTurn) return {"Bet ", betAmount};
    if (betAmount <= toCall) return {"Call ", betAmount};
    return {"Raise ", betAmount - toCall};
}

int rackChipsGone(float money, int ante, int smallBet, int bigBet, int chipsGone) {
    int gone = 0;
    // The thresholds fall, so the last test that holds wins: with bets of 1, 2 and 5, money 7 is
    // below 33 and 8 but not 3, giving 2.
    if (money < static_cast<float>(6 * bigBet + smallBet + ante)) gone = 1;
    if (money < static_cast<float>(smallBet + bigBet + ante)) gone = 2;
    if (money < static_cast<float>(ante + smallBet)) gone = 3;
    if (money < static_cast<float>(ante)) gone = 4;
    return std::max(gone, chipsGone);
}

bool idlePromptDue(std::int32_t nowSeconds, std::int32_t promptTime) {
    constexpr std::int32_t day = 86400;
    // The second modulo lifts a negative difference into the day: 6 - 86395 = -86389 becomes 11.
    std::int32_t passed = ((nowSeconds - promptTime) % day + day) % day;
    return passed > 10;
}

}  // namespace ega::stud
