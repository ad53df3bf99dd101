// Who acts first in a betting round of the stud games, from what the seats' up cards show, and
// how the dealer names that seat: in five-card stud and in seven-card stud alike.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "ega/stud/card.h"
#include "ega/stud/showdown_rules.h"

namespace ega::stud {

struct Opener {
    int seat = 0;
    // The seat's showing label as the dealer reads it out.
    std::string label;
};

// `ties` is the search over the showing values and the arranged up cards (`columns`, a seat's
// each). The highest showing opens; when the cards cannot part tied seats, the first of them
// after the dealer. "First " goes before its label, for every opener (`firstOnlyWhenTied`
// false) or only for one that stays tied; a high card whose tie the cards settled is named by
// the ranks compared, rows 1 up to the one that settled it, each followed by a blank (an empty
// row adds nothing but the blank).
Opener chooseOpener(const TieSearch& ties, int dealerSeat, std::span<const std::string> labels,
                    std::span<const std::int16_t> values,
                    const std::array<std::span<const Card>, 5>& columns, int cardRound,
                    bool firstOnlyWhenTied);
template <std::size_t Seats, std::size_t Places>
Opener chooseOpener(const TieSearch& ties, int dealerSeat, std::span<const std::string> labels,
                    std::span<const std::int16_t> values,
                    const std::array<std::array<Card, Places>, Seats>& arranged, int cardRound,
                    bool firstOnlyWhenTied) {
    static_assert(Seats >= 5);
    return chooseOpener(ties, dealerSeat, labels, values,
                        {arranged[0], arranged[1], arranged[2], arranged[3], arranged[4]},
                        cardRound, firstOnlyWhenTied);
}

// The opener's announcement: two pair showing is just "2 Pair"; " Bet" follows a label ending
// in "s", " Bets" any other.
std::string openerAnnouncement(std::string label, std::int16_t value);

}  // namespace ega::stud
