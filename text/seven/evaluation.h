// The seven-card table's card arithmetic: what a seat's up cards show street by street, what
// five cards are worth and how they stand, and what a seat's own cards so far are worth. The
// hold 'em table links the five-card evaluator and the best five of seven with the same arrays.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "text/stud/card.h"

namespace text::seven {

using stud::TextCard;

// A seat's cards by street, rows 0-6: 0 and 1 and 6 dealt down, 2-5 up. An empty row is a card
// not dealt yet: it sorts last and never pairs or matches a suit.
using SeatColumn = std::array<TextCard, 7>;
// A column's working copy: the sorted up cards in rows 2-5, or an arranged five in rows 0-4.
using WorkColumn = std::array<TextCard, 8>;

// Five seats and a sixth column, which hold 'em keeps for the board.
constexpr std::size_t ColumnCount = 6;
template <class T>
using ColumnArray = std::array<T, ColumnCount>;

// What the caller knows of the hand when five cards are valued.
struct HandFacts {
    bool folded = false;
    // The seat left when everybody else folded, -1 while none is.
    std::int16_t uncontestedSeat = -1;
    // The last card (seven-card stud's street 6, hold 'em's river) is not dealt yet.
    bool beforeLastCard = false;
};

// One valuation of five cards, everything evaluateHand writes.
struct Evaluation {
    std::int16_t value = 0;
    std::string name;
    // Rows 0-4 in showing order, rows 5 and 6 empty.
    WorkColumn cards{};
    std::array<std::string, 8> sortRank{};
    std::array<char, 8> sortSuit{};
    std::array<std::int16_t, 8> sortValue{};
    // A folded seat and the "Too good!" hand leave the flags as they were.
    bool setsFlags = false;
    std::int16_t straightDraw = 0;
    std::int16_t flushDraw = 0;
};

// The module's scoring arrays. The flags: 0 none; 1 the cards scored run in sequence / share a
// suit (with five cards: a made straight / flush); 4 four of the five do.
struct Scoring {
    ColumnArray<std::int16_t> showingValue{};
    ColumnArray<std::string> showingName{};
    ColumnArray<WorkColumn> workCards{};
    // The cards being scored by row, parallel to the workCards column of the seat scored last.
    std::array<std::string, 8> sortRank{};
    std::array<char, 8> sortSuit{};
    std::array<std::int16_t, 8> sortValue{};
    std::int16_t straightDraw = 0;
    std::int16_t flushDraw = 0;

    // Writes the evaluation into the column's value, name and rows 0-6 of its working copy.
    void keep(std::size_t column, const Evaluation& evaluation);
};

// The up cards dealt by `street`, rows 2 up to it (row 6 is dealt down), into the seat's working
// copy and the sort arrays, highest first; equal ranks keep the order dealt.
void sortUpCards(Scoring& scoring, std::size_t seat, const SeatColumn& cards, int street);

// The showing scorers of streets 2, 3, 4 and 5-6: the value and name of the seat's first one to
// four up cards. All but the first raise the flags; none clears them.
void evaluateShowing1(Scoring& scoring, std::size_t seat, const SeatColumn& cards);
void evaluateShowing2(Scoring& scoring, std::size_t seat, const SeatColumn& cards);
// Five-card stud's scorer of three up cards, on rows 2-4.
void evaluateShowing3(Scoring& scoring, std::size_t seat, const SeatColumn& cards);
void evaluateShowing4(Scoring& scoring, std::size_t seat, const SeatColumn& cards);

// Rows 0-4 of the cards.
Evaluation evaluateHand(const SeatColumn& cards, const HandFacts& facts);
void evaluateHand(Scoring& scoring, std::size_t column, const SeatColumn& cards,
                  const HandFacts& facts);

// The best five of rows 0-6, through the search the EGA table shares; the cards stay as dealt.
Evaluation bestFiveOfSeven(const SeatColumn& cards, const HandFacts& facts);
void bestFiveOfSeven(Scoring& scoring, std::size_t column, const SeatColumn& cards,
                     const HandFacts& facts);

// The seat's cards dealt so far, rows 0..street (three to seven cards), down cards included;
// clears the flags first. From five cards on, `facts` go to evaluateHand.
void evaluateCurrentHand(Scoring& scoring, std::size_t seat, const SeatColumn& cards, int street,
                         const HandFacts& facts);

}  // namespace text::seven
