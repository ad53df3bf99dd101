/*
 * Walks the five seats as a ring, passing over any whose flag is not 0, to settle who is dealt
 * each card and which seat starts each betting round.
 */
#include "ega/draw/seat_order.h"

namespace ega::draw {

int firstSeatInFrom(int seat, const SeatFlags& seatFolded) {
    // A table with nobody in cannot be dealt; the seat comes back as asked rather than looping.
    for (int step = 0; step < 5; ++step) {
        int s = (seat + step) % 5;
        if (seatFolded[s] == 0) return s;
    }
    return seat % 5;
}

int seatAfterDealer(int dealerSeat, const SeatFlags& seatFolded) {
    return firstSeatInFrom(dealerSeat + 1, seatFolded);
}

DealOrder dealOrder(int dealerSeat, const SeatFlags& seatFolded) {
    DealOrder deal;
    for (auto& cards : deal.deckSlot)
        cards.fill(-1);
    // Steps 1 to 5 end on the dealer, so dealer 3 gives the order 4, 0, 1, 2, 3.
    for (int step = 1; step <= 5; ++step) {
        int s = (dealerSeat + step) % 5;
        if (seatFolded[s] == 0) deal.seats[deal.seatCount++] = static_cast<std::int16_t>(s);
    }
    // With three seats in, the seat at index 1 gets slots 1, 4, 7, 10 and 13, and nextCard ends at
    // 15.
    for (int cardRound = 0; cardRound < 5; ++cardRound)
        for (int i = 0; i < deal.seatCount; ++i)
            deal.deckSlot[deal.seats[i]][cardRound] = deal.nextCard++;
    return deal;
}

int secondRoundFirstSeat(int secondRoundOpener, const SeatFlags& seatFolded) {
    return firstSeatInFrom(secondRoundOpener, seatFolded);
}

}  // namespace ega::draw
