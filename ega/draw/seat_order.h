// The order of a hand of five-card draw round the table, worked out apart from the screen: which
// deck card every seat is dealt and which seat each betting round starts at.
#pragma once

#include <array>
#include <cstdint>

namespace ega::draw {

// seatFolded as the module keeps it: 1 for a seat out, away or folded.
using SeatFlags = std::array<std::int16_t, 5>;

// The first seat still in at `seat` or after it, 4 followed by 0.
int firstSeatInFrom(int seat, const SeatFlags& seatFolded);

// The first seat in after the dealer: dealt first, first to act in the first betting round, and
// first to draw whether or not anybody bet in that round.
int seatAfterDealer(int dealerSeat, const SeatFlags& seatFolded);

// The deal: five card rounds of one card to every seat in, from the seat after the dealer, the
// deck taken from slot 0 upwards.
struct DealOrder {
    // The seats in the hand in the order each card round deals them; seatCount of them are used.
    std::array<std::int16_t, 5> seats{};
    int seatCount = 0;
    // deckSlot[s][k]: the deck slot seat s's card k comes from, -1 for a seat dealt nothing.
    std::array<std::array<std::int16_t, 5>, 5> deckSlot{};
    // nextCard after the deal; the draw's replacement cards follow the last card dealt.
    std::int16_t nextCard = 0;
};
DealOrder dealOrder(int dealerSeat, const SeatFlags& seatFolded);

// Where the second betting round starts: at secondRoundOpener, the seat that made the first bet
// of the first round, or 0 when nobody bet in it, and not at the seat after the dealer; moved on
// past a seat that has folded since.
int secondRoundFirstSeat(int secondRoundOpener, const SeatFlags& seatFolded);

}  // namespace ega::draw
