// Seven-card stud's dealer on the up cards, five-card stud's commentary with this game's words.
#pragma once

#include <cstdint>
#include <string_view>

#include "ega/seven/scoring.h"
#include "ega/stud/commentary.h"
#include "support/chance.h"

namespace ega::seven {

struct UpCardDealt {
    // Row cardRound is the up card just dealt; the down rows are never read.
    SevenCards seatCards{};
    // 2..5.
    std::int16_t cardRound = 2;
    // The seat's showing value before this card.
    std::int16_t previousShowing = 0;
    std::string_view lastUpRank;
    std::int16_t pairRemarkDone = 0;
    std::int16_t speechOn = 0;
};

// showing: the seat's up cards scored, with the new card, by the round's showing scorer
// (evaluateShowing2 in round 3, 3 in round 4, 4 in round 5); not read in round 2. The result's
// lastRankDealt is the new upCardRank.
stud::CardComment dealerCommentary(const UpCardDealt& dealt, const Scoring& showing,
                                   support::Chance& chance);

}  // namespace ega::seven
