// Cards for tests written as "Kd 9c": the rank character, then d, c, h or s.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "ega/stud/evaluation.h"

namespace ega::stud::testing {

// The EGA deck's text of card number rank + 13 x suit (suits diamonds, clubs, hearts, spades),
// made here so that the rules' tests need nothing of the main program that shuffles the deck.
inline std::string cardString(int cardNumber) {
    const char glyphs[] = {4, 5, 3, 6};
    int rank = cardNumber % 13;
    auto twoDigits = [](int v) {
        return std::string{static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
    };
    return std::string{"23456789TJQKA"[rank], glyphs[cardNumber / 13]} + twoDigits(rank + 2) +
           twoDigits(cardNumber + 1);
}

inline std::string cardText(std::string_view card) {
    int rank = static_cast<int>(std::string_view{"23456789TJQKA"}.find(card[0]));
    int suit = static_cast<int>(std::string_view{"dchs"}.find(card[1]));
    return cardString(rank + 13 * suit);
}

// The cards as dealt, from the hole card on; "" is a seat with none, "-" an empty place.
inline SeatCards seat(const std::string& text) {
    SeatCards cards{};
    std::istringstream in(text);
    std::string card;
    for (std::size_t i = 0; in >> card; ++i)
        if (card != "-") cards[i] = Card(cardText(card));
    return cards;
}

// A card as the tests write it ("Kd"); "-" for an empty place.
inline std::string shortText(const Card& card) {
    if (card.empty()) return "-";
    int number = card.record() - 1;
    return std::string{"23456789TJQKA"[number % 13], "dchs"[number / 13]};
}

}  // namespace ega::stud::testing
