// A card of the text deck, read once from its four characters: the rank character, the suit glyph
// (3 hearts, 4 diamonds, 5 clubs, 6 spades) and the two-digit rank value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace text::stud {

struct TextCard {
    char rank = 0;
    char suit = 0;
    // 2..14; 0 for a place not dealt yet, which sorts last and never pairs or matches a suit.
    std::int8_t value = 0;

    constexpr TextCard() = default;
    // Anything shorter than four characters is an empty place.
    constexpr explicit TextCard(std::string_view text) {
        if (text.size() < 4) return;
        rank = text[0];
        suit = text[1];
        value = static_cast<std::int8_t>((text[2] - '0') * 10 + (text[3] - '0'));
    }

    constexpr bool empty() const { return value == 0; }
    constexpr bool red() const { return suit == 3 || suit == 4; }
    // As the table prints it: "1O" for a ten, the rank character otherwise, "" when empty.
    std::string rankText() const {
        if (empty()) return {};
        return rank == 'T' ? std::string("1O") : std::string(1, rank);
    }
    std::string suitText() const { return empty() ? std::string() : std::string(1, suit); }
    friend constexpr bool operator==(const TextCard&, const TextCard&) = default;
};

}  // namespace text::stud
