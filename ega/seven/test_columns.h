// A seat's column of the seven-card games written for tests as "Kd 9c - Ah": rows 0 up, "-" an
// empty row.
#pragma once

#include <sstream>
#include <string>

#include "ega/seven/scoring.h"
#include "ega/stud/test_cards.h"

namespace ega::seven::testing {

inline SevenCards column(const std::string& text) {
    SevenCards cards{};
    std::istringstream in(text);
    std::string card;
    for (std::size_t row = 0; in >> card; ++row)
        if (card != "-") cards[row] = Card(stud::testing::cardText(card));
    return cards;
}

}  // namespace ega::seven::testing
