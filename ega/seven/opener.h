// Who opens a betting round of seven-card stud, rounds 2 to 6, worked out apart from the screen:
// every seat still in valued on its up cards, the highest first, ties parted by the up cards.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ega/seven/scoring.h"
#include "ega/stud/opener.h"

namespace ega::seven {

struct SevenOpener {
    int seat = 0;
    // What the dealer announces; empty when the player opens, which is not announced.
    std::string announcement;
    std::array<std::int16_t, 5> seatValue{};
    std::array<std::string, 5> seatLabel{};
    std::array<std::int16_t, 5> showsFlush{};
    std::array<std::int16_t, 5> showsStraight{};
    stud::TieSearch ties;
};

// The showing scorer of a card round: one up card in round 2 up to four from round 5 on.
Scoring evaluateShowing(const SevenCards& column, int cardRound);

SevenOpener chooseOpener(const std::array<SevenCards, 5>& columns,
                         const std::array<std::int16_t, 5>& seatFolded, int dealerSeat,
                         int cardRound);

}  // namespace ega::seven
