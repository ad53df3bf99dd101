// The house dealer's word on every up card as it lands: a nickname for the first, then what the
// card does for the seat's showing hand, now and then a remark, and "'s are cheap!" when two
// cards of one rank fall one after the other in a pass.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "support/chance.h"
#include "text/stud/evaluation.h"

namespace text::stud {

// What the patter keeps from card to card.
struct PatterState {
    // The rank text of the card dealt just before in this pass; the deal empties it per pass.
    std::string lastDealtRank;
    // The new card has the rank of the one before it: the deal says so after the card's wait.
    std::int16_t cheapCard = 0;
    // The pair remark is considered once a hand.
    std::int16_t pairRemarkMade = 0;
};

struct PatterLines {
    // The new card's rank: a blank and the rank character, or "1O" for a ten.
    std::string cardRankText;
    // For the seat's remark area; from the second up card on, over felt first.
    std::string seatText;
    bool overFelt = false;
    // For the message line, one after the other.
    std::vector<std::string> messages;
};

// The patter on up card `cardRound` (1..4) of `seat`, whose showing value was `previousShowing`
// before it; from the second up card on the seat's showing hand is scored afresh.
PatterLines dealerPatter(PatterState& state, Scoring& scoring, int seat,
                         const std::array<TextCard, 5>& seatCards, int cardRound,
                         int previousShowing, support::Chance& chance);

}  // namespace text::stud
