// Who bets first after a stud deal: the best showing hand, ties broken card by card from the top,
// and the words the table announces it with.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "text/stud/evaluation.h"

namespace text::stud {

using SeatCards = SeatArray<std::array<TextCard, 5>>;

// The highest of the values, ties broken card by card: the keys' place k is added to every seat
// still tied, from place 0 while k is at most lastPlace. `best` is the lowest-numbered seat
// left on top, main::NoSeat when every value is 0.
struct TieBreak {
    int best = -1;
    // Seats still equal when the places ran out.
    bool tied = false;
    // A tie was broken or still stands.
    bool tieSeen = false;
    // The place after the one that decided.
    std::size_t depth = 0;
    SeatArray<std::int16_t> tieFlags{};
};
TieBreak highestSeat(const SeatArray<std::int16_t>& values, const SeatArray<ScoredCards>& keys,
                     int lastPlace);

// Scores every live seat's up cards 1..cardRound afresh and gives the first bettor; its showing
// name then reads "First ..." after a tie nothing broke, or its ranks down to the deciding card
// («A K ») after a broken tie of high cards.
std::int16_t chooseFirstBettor(Scoring& scoring, const SeatCards& seatCards,
                               const SeatArray<std::int16_t>& seatFolded, int cardRound,
                               int dealerSeat);
// The first bettor's announcement («Pair K 's Bet», «2 Pair Bets»), which becomes its showing
// name too.
std::string firstBettorAnnouncement(Scoring& scoring, int seat);

}  // namespace text::stud
