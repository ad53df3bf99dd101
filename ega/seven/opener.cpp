/*
 * Finds the seat that opens a betting round from what the seats show. Each seat still in is valued
 * by the scorer for the number of up cards the round has brought; stud's search and opener choice
 * then settle on one seat, whose label goes into the result and, unless it is seat 0, the
 * announcement.
 */
#include "ega/seven/opener.h"

namespace ega::seven {

Scoring evaluateShowing(const SevenCards& column, int cardRound) {
    switch (cardRound) {
        case 2:
            return evaluateShowing1(column);
        case 3:
            return evaluateShowing2(column);
        case 4:
            return evaluateShowing3(column);
        default:
            // Round 6 is dealt down, so it shows the same four cards as round 5.
            return evaluateShowing4(column);
    }
}

SevenOpener chooseOpener(const std::array<SevenCards, 5>& columns,
                         const std::array<std::int16_t, 5>& seatFolded, int dealerSeat,
                         int cardRound) {
    SevenOpener o;
    std::array<SevenCards, 5> arranged{};
    for (std::size_t s = 0; s < 5; ++s) {
        // A folded seat keeps value 0, an empty label and an empty column.
        if (seatFolded[s] == 1) continue;
        Scoring shown = evaluateShowing(columns[s], cardRound);
        o.seatValue[s] = shown.seatValue;
        o.seatLabel[s] = std::string(shown.seatLabel);
        arranged[s] = shown.arrangedCards;
        o.showsFlush[s] = shown.flushFlag == 1 ? 1 : 0;
        o.showsStraight[s] = shown.straightFlag == 1 ? 1 : 0;
    }
    // The up cards lie from row 2 on; the rows before them add nothing.
    o.ties = stud::searchHighest(o.seatValue, arranged, 0, cardRound + 1);
    stud::Opener opener =
        stud::chooseOpener(o.ties, dealerSeat, o.seatLabel, o.seatValue, arranged, cardRound, true);
    o.seat = opener.seat;
    auto seat = static_cast<std::size_t>(o.seat);
    o.seatLabel[seat] = opener.label;
    if (o.seat != 0) o.announcement = stud::openerAnnouncement(opener.label, o.seatValue[seat]);
    return o;
}

}  // namespace ega::seven
