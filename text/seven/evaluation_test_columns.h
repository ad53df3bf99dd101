// A seat's column written for tests as "KH 9C - AS": rows 0 up, "-" an empty row.
#pragma once

#include <sstream>
#include <string>

#include "text/seven/evaluation.h"
#include "text/stud/test_cards.h"

namespace text::seven::test {

using stud::test::card;
using stud::test::ranks;

inline SeatColumn column(const std::string& text) {
    SeatColumn out{};
    std::istringstream in(text);
    std::string word;
    for (std::size_t row = 0; row < out.size() && in >> word; ++row)
        if (word != "-") out[row] = card(word);
    return out;
}

}  // namespace text::seven::test
