// The draw between the betting rounds, worked out apart from the screen: what the dealer asks,
// what a seat answers, the player's marks on the cards to throw, and the new cards dealt into
// the thrown places.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ega/draw/evaluation.h"

namespace ega::draw {

// The dealer's question to a seat. A computer seat is asked with "?" unless speech is on, but
// "Dadud Vovo" says it anyway; the player only when speech is off. A player named exactly "Jose"
// is asked for by how the name sounds.
std::string drawQuestion(std::string_view seatName, bool toPlayer, bool speechOn,
                         std::string_view dealerName);

// A computer seat's answer for the cards it takes (0..3) and the draw r (0..2) made for it.
std::string_view drawRequest(int drawCount, int r);

// The player's card slot under the pointer while the cards lie for the draw; -1 off them.
int discardSlotAt(int x, int y);

// The player's marks: at most three cards are thrown.
struct DiscardMarks {
    std::array<std::int16_t, 5> marked{};
    std::int16_t drawCount = 0;
};
enum class MarkChange { None, Raised, Lowered };
// A click on a slot marks it or takes the mark off; a fourth mark is refused.
MarkChange toggleMark(DiscardMarks& marks, int slot);

// The slots of `cards` whose card is not among `kept`: the ones Zadi would throw.
std::array<std::int16_t, 5> thrownSlots(const SeatCards& cards, const SeatCards& kept);

// One seat's new cards. `held` has the thrown places empty; the kept cards go first in their
// arranged order and the new ones follow, in the order dealt from `nextCard` on.
struct Replacement {
    SeatCards seatCards{};
    Scoring evaluation;  // of the kept cards, before the new ones came
    std::int16_t nextCard = 0;
};
template <class Deck>
Replacement replaceCards(const SeatCards& held, const Deck& deck, std::int16_t nextCard) {
    Replacement r;
    r.evaluation = evaluateHand(held, true);
    r.nextCard = nextCard;
    for (std::size_t k = 0; k < 5; ++k) {
        r.seatCards[k] = r.evaluation.arrangedCards[k];
        if (r.seatCards[k].empty())
            r.seatCards[k] = Card(deck[static_cast<std::size_t>(r.nextCard++)]);
    }
    return r;
}

}  // namespace ega::draw
