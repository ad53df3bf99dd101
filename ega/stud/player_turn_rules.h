// The arithmetic of the player's betting turn: what the rack's chips are worth and when they are
// gone, the size limit of an action, the label shown while the bet is built, and when the dealer
// prompts again.
#pragma once

#include <cstdint>
#include <string_view>

namespace ega::stud {

// Only the two limit tables cap a raise by their limit: any other table limit means pot limit.
constexpr bool isPotLimit(float tableLimit) {
    return tableLimit != 5 && tableLimit != 10;
}

// Whether the rack still offers a chip of this kind, 0..3: ante, small bet, big bet, five big
// bets.
bool chipOnOffer(int kind, int chipsGone);

float chipValue(int kind, int ante, int smallBet, int bigBet);

// The most the player's amount may reach in one action: the raise is capped by the table limit
// on the limit tables and by the pot (after the call) at the pot-limit table.
float actionLimit(float toCall, float tableLimit, float potAtTurnStart);

// The player's label while the bet is built: the word, then the money text of the amount.
struct ChipLabel {
    std::string_view word;
    float amount;
};
ChipLabel chipLabel(bool openingTurn, float betAmount, float toCall);

// How many chip kinds the rack no longer offers with this money left, never fewer than before:
// a chip stays only while the money covers it and every smaller chip.
int rackChipsGone(float money, int ante, int smallBet, int bigBet, int chipsGone);

// Whether the dealer prompts again: more than 10 whole seconds of the day since the last
// prompt, counted round midnight.
bool idlePromptDue(std::int32_t nowSeconds, std::int32_t promptTime);

}  // namespace ega::stud
