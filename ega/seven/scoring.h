// Scoring a seat's cards in the seven-card games, on five-card stud's HandValue scale: five cards
// for the showdown, the up cards after each card round, the seat's own cards so far, and the best
// five of seven.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <utility>

#include "ega/stud/card.h"

namespace ega::seven {

using stud::Card;

// A seat's column: row r is the card of card round r (0 to 6), so rows 2 to 5 are the up cards.
// An undealt card is empty and counts as rank 0; row 7 never holds a card.
using SevenCards = std::array<Card, 8>;

struct HandState {
    std::int16_t seatFolded = 0;
    std::int16_t winnerByFold = -1;
    std::int16_t cardRound = 6;
};

// straightFlag and flushFlag: 1 for a straight or flush made (evaluateHand) or possible (the
// other scorers), 4 for four cards to one (evaluateHand only).
struct Scoring {
    std::int16_t seatValue = 0;
    // Points into storage that lives as long as the program.
    std::string_view seatLabel;
    // Only the rows scored are filled.
    SevenCards arrangedCards{};
    // The work arrays the computer players read after a call.
    std::array<std::string_view, 8> rankTexts{};
    std::array<char, 8> suitChars{};
    std::array<std::int16_t, 8> rankValues{};
    std::int16_t straightFlag = 0;
    std::int16_t flushFlag = 0;
    // The suit that four or all five of evaluateHand's cards share, 0 when there is none.
    char fourSuit = 0;
};

// Rows 0-4, arranged as five-card stud arranges them. The seat left alone is "Too good" until the
// last card round, 6.
Scoring evaluateHand(const SevenCards& column, const HandState& state = {});

// The up cards dealt by `cardRound`, rows 2 up to it (row 6 is dealt down), sorted highest first
// into the same rows of the arrangement and the work arrays; nothing is valued.
Scoring sortUpCards(const SevenCards& column, int cardRound);
// What the others see of the first one, two, three or four up cards, rows 2 to 5. The flags
// only mark a possible straight or flush: up cards never make one.
Scoring evaluateShowing1(const SevenCards& column);
Scoring evaluateShowing2(const SevenCards& column);
Scoring evaluateShowing3(const SevenCards& column);
Scoring evaluateShowing4(const SevenCards& column);

// The seat's own cards, rows 0 to state.cardRound (3 to 7 cards), hidden ones included; from
// six cards on, the best five of them.
Scoring evaluateCurrentHand(const SevenCards& column, const HandState& state);

// Five rows of a column sorted by value.
using FiveSet = std::array<std::uint8_t, 5>;
// Every five of seven in the order they are tried: 0 2 3 5 6 comes before 0 2 3 4 6, else
// lexicographic. Among sets of one value the first is the one named and arranged.
inline constexpr std::array<FiveSet, 21> BestFiveOrder{{
    {0, 1, 2, 3, 4}, {0, 1, 2, 3, 5}, {0, 1, 2, 3, 6}, {0, 1, 2, 4, 5}, {0, 1, 2, 4, 6},
    {0, 1, 2, 5, 6}, {0, 1, 3, 4, 5}, {0, 1, 3, 4, 6}, {0, 1, 3, 5, 6}, {0, 1, 4, 5, 6},
    {0, 2, 3, 4, 5}, {0, 2, 3, 5, 6}, {0, 2, 3, 4, 6}, {0, 2, 4, 5, 6}, {0, 3, 4, 5, 6},
    {1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {1, 2, 3, 5, 6}, {1, 2, 4, 5, 6}, {1, 3, 4, 5, 6},
    {2, 3, 4, 5, 6},
}};
// Every five of six, for the hand after the sixth card.
inline constexpr std::array<FiveSet, 6> BestFiveOfSix{{
    {0, 1, 2, 3, 4},
    {0, 1, 2, 3, 5},
    {0, 1, 2, 4, 5},
    {0, 1, 3, 4, 5},
    {0, 2, 3, 4, 5},
    {1, 2, 3, 4, 5},
}};

// The search for the best five serves every game's cards and evaluator: a column is an array of
// at least seven cards, rows 0-6 as dealt; `cardValue` reads a card's rank value (0 for an empty
// row), `handValue` the hand value of what the evaluator returns, and the evaluator values rows
// 0-4 of the column it is given.
template <typename Evaluate, typename Column>
concept FiveCardEvaluator = std::invocable<Evaluate&, const Column&>;

// Rows 0 to count - 1 sorted by value, highest first, equal values in the order dealt; the other
// rows empty.
template <typename Card, std::size_t Rows, typename CardValue>
std::array<Card, Rows> sortByValue(const std::array<Card, Rows>& column, int count,
                                   CardValue cardValue) {
    static_assert(Rows >= 7, "a column holds seven cards");
    std::array<Card, Rows> sorted{};
    auto rows = static_cast<std::size_t>(std::clamp(count, 0, 7));
    std::copy_n(column.begin(), rows, sorted.begin());
    // Only a strictly higher value moves up, so equal values keep their order.
    for (std::size_t i = 1; i < rows; ++i)
        for (std::size_t j = i;
             j > 0 && std::invoke(cardValue, sorted[j - 1]) < std::invoke(cardValue, sorted[j]);
             --j)
            std::swap(sorted[j - 1], sorted[j]);
    return sorted;
}

// The five rows of `sorted` named by the set, valued in rows 0-4.
template <typename Card, std::size_t Rows, FiveCardEvaluator<std::array<Card, Rows>> Evaluate>
auto tryFiveSubset(const std::array<Card, Rows>& sorted, const FiveSet& set, Evaluate& evaluate) {
    std::array<Card, Rows> five{};
    for (std::size_t k = 0; k < 5; ++k)
        five[k] = sorted[set[k]];
    return evaluate(std::as_const(five));
}

// The first set that reaches the best value of them all: one pass finds that value, a second
// stops at the first set that has it.
template <typename Card, std::size_t Rows, FiveCardEvaluator<std::array<Card, Rows>> Evaluate,
          typename HandValue>
auto bestOfSubsets(const std::array<Card, Rows>& sorted, std::span<const FiveSet> sets,
                   Evaluate& evaluate, HandValue handValue) {
    int bestValue = 0;
    for (const FiveSet& set : sets)
        bestValue =
            std::max<int>(bestValue, std::invoke(handValue, tryFiveSubset(sorted, set, evaluate)));
    decltype(tryFiveSubset(sorted, sets.front(), evaluate)) found{};
    for (const FiveSet& set : sets) {
        found = tryFiveSubset(sorted, set, evaluate);
        if (std::invoke(handValue, found) == bestValue) break;
    }
    return found;
}

// The best five of rows 0-6, the evaluation of the first set in BestFiveOrder that reaches the
// best value; the column itself is left as dealt.
template <typename Card, std::size_t Rows, FiveCardEvaluator<std::array<Card, Rows>> Evaluate,
          typename CardValue, typename HandValue>
auto bestFiveOfSeven(const std::array<Card, Rows>& column, Evaluate&& evaluate, CardValue cardValue,
                     HandValue handValue) {
    return bestOfSubsets(sortByValue(column, 7, cardValue), BestFiveOrder, evaluate, handValue);
}

// This game's reading of a card for the search.
inline constexpr auto rankOf = [](const Card& card) { return card.rank(); };

// A pair's kickers, or two pair's odd card, sorted once more together with the two cards left
// out of the five; those two then leave the arrangement again. The search's first set already
// holds the highest kickers, so only rankValues 5 and 6 keep a trace of it.
void sortKickers(Scoring& best, const SevenCards& sorted);

// The best five of rows 0-6 with this game's evaluateHand, and the kicker step after the search.
// Only the five count at the showdown: rows 5-7 of the arrangement are empty.
Scoring bestFiveOfSeven(const SevenCards& column, const HandState& state = {});

}  // namespace ega::seven
