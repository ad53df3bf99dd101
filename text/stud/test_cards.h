// Cards for the tests, written as rank and suit letter: "KH", "TS", "5D", "" for an empty place.
#pragma once

#include <array>
#include <sstream>
#include <string>

#include "text/stud/card.h"

namespace text::stud::test {

// The deck's four characters of a card.
inline std::string deckCard(const std::string& rs) {
    if (rs.size() < 2) return {};
    const std::string ranks = "23456789TJQKA";
    const auto value = static_cast<int>(ranks.find(rs[0])) + 2;
    const std::string suits = "HDCS";
    const char glyph = static_cast<char>(3 + suits.find(rs[1]));
    return std::string{rs[0], glyph} + (value < 10 ? "0" : "") + std::to_string(value);
}

inline TextCard card(const std::string& rs) {
    return TextCard(deckCard(rs));
}

// Up to five cards separated by blanks, "-" for an empty place.
inline std::array<TextCard, 5> cards(const std::string& text) {
    std::array<TextCard, 5> out{};
    std::istringstream in(text);
    std::string word;
    for (std::size_t i = 0; i < out.size() && in >> word; ++i)
        if (word != "-") out[i] = card(word);
    return out;
}

inline std::size_t count(const std::string& text) {
    std::istringstream in(text);
    std::string word;
    std::size_t n = 0;
    while (in >> word)
        ++n;
    return n;
}

// The ranks as the table prints them, each followed by a blank.
template <class Cards>
std::string ranks(const Cards& cs, std::size_t first, std::size_t count) {
    std::string out;
    for (std::size_t i = first; i < first + count; ++i)
        out += (cs[i].empty() ? std::string("-") : cs[i].rankText()) + " ";
    return out;
}

}  // namespace text::stud::test
