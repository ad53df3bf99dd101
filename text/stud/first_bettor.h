// Who bets first after a stud deal: the best showing hand, ties broken card by card from the top,
// and the words the table announces it with.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "text/stud/evaluation.h"

namespace text::stud {

using SeatCards = SeatArray<std::array<TextCard, 5>>;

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
