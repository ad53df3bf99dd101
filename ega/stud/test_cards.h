// Cards for tests written as "Kd 9c": the rank character, then d, c, h or s.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "ega/main/cards.h"
#include "ega/stud/evaluation.h"

namespace ega::stud::testing {

inline std::string cardText(std::string_view card) {
    int rank = static_cast<int>(std::string_view{"23456789TJQKA"}.find(card[0]));
    int suit = static_cast<int>(std::string_view{"dchs"}.find(card[1]));
    return ega::main::cardString(rank + 13 * suit);
}

// The cards as dealt, from the hole card on; "" is a seat with none.
inline SeatCards seat(const std::string& text) {
    SeatCards cards{};
    std::istringstream in(text);
    std::string card;
    for (std::size_t i = 0; in >> card; ++i)
        cards[i] = Card(cardText(card));
    return cards;
}

}  // namespace ega::stud::testing
