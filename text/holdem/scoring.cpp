/*
 * Values the board or a seat's cards as one number, the class of hand in the hundreds plus a rank,
 * with a name to match. The board is sorted and its neighbours compared; a seat's cards are first
 * valued as high card, then by a two-card rule or by the seven-card table's evaluator, depending
 * on the round. Each scorer resets the same two draw flags in the Scoring it is given, so a caller
 * that needs the board's flags and a seat's must copy one set before the next call.
 */
#include "text/holdem/scoring.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>

#include "ega/seven/scoring.h"

namespace text::holdem {
namespace {

using seven::Evaluation;
using stud::TextCard;

// `count` rows from `first`, highest first, equal ranks in the order dealt.
template <std::size_t count>
std::array<TextCard, count> sortedRows(const SeatColumn& cards, std::size_t first) {
    // Works on a copy, so the column keeps its dealt order. Sorting brings equal ranks side by
    // side, which is why the callers need to compare neighbours only.
    std::array<TextCard, count> out{};
    std::copy_n(cards.begin() + static_cast<std::ptrdiff_t>(first), count, out.begin());
    std::stable_sort(out.begin(), out.end(),
                     [](const TextCard& a, const TextCard& b) { return a.value > b.value; });
    return out;
}

// Each card one below the one before.
bool inSequence(std::span<const TextCard> cards) {
    // Expects the cards sorted highest first. Equal ranks differ by 0 and break the sequence.
    for (std::size_t i = 1; i < cards.size(); ++i)
        if (cards[i - 1].value - cards[i].value != 1) return false;
    return true;
}

bool sameSuit(std::span<const TextCard> cards) {
    // The test for empty cards keeps undealt rows from passing as a suit of their own.
    return std::ranges::all_of(
        cards, [&](const TextCard& c) { return !c.empty() && c.suit == cards.front().suit; });
}

bool sameRank(const TextCard& a, const TextCard& b) {
    return a.value == b.value;
}

std::string pairName(const TextCard& c) {
    return "Pair " + c.rankText() + " 's";
}
std::string tripName(const TextCard& c) {
    return "Trip " + c.rankText() + " 's";
}

// Sets value and name together so that they describe the same hand; the draw flags are left alone.
void setScore(Scoring& sc, std::size_t column, int value, std::string name) {
    sc.showingValue[column] = static_cast<std::int16_t>(value);
    sc.showingName[column] = std::move(name);
}

// Six cards: the first pass finds the best value of the six fives, the second stops at the
// first five that has it. The fives are taken as dealt, not sorted.
Evaluation bestFiveOfSix(const SeatColumn& cards, const HandFacts& facts) {
    // Each five is valued without touching a Scoring, so nothing is stored until the caller keeps
    // the winner.
    auto evaluate = [&](const SeatColumn& five) { return seven::evaluateHand(five, facts); };
    return ega::seven::bestOfSubsets(cards, ega::seven::BestFiveOfSix, evaluate,
                                     &Evaluation::value);
}

// Every card adds how many of the other five share its suit, and the count runs on across the
// cards: it marks a flush the moment it stands at exactly 4.
bool suitCountReachesFour(const SeatColumn& cards) {
    int count = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        for (std::size_t j = 0; j < 6; ++j)
            if (j != i && !cards[i].empty() && cards[j].suit == cards[i].suit) ++count;
        if (count == 4) return true;
    }
    return false;
}

}  // namespace

void scoreFlop(Scoring& sc, const SeatColumn& board) {
    sc.straightDraw = 0;
    sc.flushDraw = 0;
    // Rows 0 and 1 belong to the hole cards, so the board starts at row 2.
    const auto c = sortedRows<3>(board, 2);
    if (inSequence(c)) sc.straightDraw = 1;
    if (sameSuit(c)) sc.flushDraw = 1;
    auto set = [&](int value, std::string name) {
        setScore(sc, BoardColumn, value, std::move(name));
    };
    // Trips must be tested before the pairs, since three nines also satisfy the first pair test:
    // 309, not 109.
    if (sameRank(c[0], c[1]) && sameRank(c[1], c[2])) return set(300 + c[0].value, tripName(c[0]));
    if (sameRank(c[0], c[1])) return set(100 + c[0].value, pairName(c[0]));
    // A pair below the top card takes its rank from the second card: king, seven, seven gives 107.
    if (sameRank(c[1], c[2])) return set(100 + c[1].value, pairName(c[1]));
    set(c[0].value, c[0].rankText());
}

void scoreTurn(Scoring& sc, const SeatColumn& board) {
    sc.straightDraw = 0;
    sc.flushDraw = 0;
    const auto c = sortedRows<4>(board, 2);
    if (inSequence(c)) sc.straightDraw = 4;
    if (sameSuit(c)) sc.flushDraw = 4;
    auto set = [&](int value, std::string name) {
        setScore(sc, BoardColumn, value, std::move(name));
    };
    // In sorted order these three comparisons tell every grouping of four cards apart.
    const bool first2 = sameRank(c[0], c[1]), middle2 = sameRank(c[1], c[2]),
               last2 = sameRank(c[2], c[3]);
    // The larger groups come first because they contain the smaller ones; four equal cards would
    // also pass as trips.
    if (first2 && middle2 && last2) return set(700 + c[0].value, "Four " + c[0].rankText() + " 's");
    if (first2 && middle2) return set(300 + c[0].value, tripName(c[0]));
    if (middle2 && last2) return set(300 + c[1].value, tripName(c[1]));
    // With trips already ruled out, the two outer matches mean two separate pairs. Jacks and
    // eights give 211, the higher pair supplying the rank.
    if (first2 && last2)
        return set(200 + c[0].value,
                   "2 Pair - " + c[0].rankText() + " 's and " + c[2].rankText() + " 's");
    if (first2) return set(100 + c[0].value, pairName(c[0]));
    if (middle2) return set(100 + c[1].value, pairName(c[1]));
    if (last2) return set(100 + c[2].value, pairName(c[2]));
    set(c[0].value, c[0].rankText());
}

void evaluateCurrentHand(Scoring& sc, std::size_t seat, const SeatColumn& cards, int cardRound,
                         const HandFacts& facts) {
    sc.straightDraw = 0;
    sc.flushDraw = 0;
    const TextCard& hole1 = cards[0];
    const TextCard& hole2 = cards[1];
    // Set before the switch, so it is there in every round: pocket tens give 110, ace-king gives
    // 14.
    sc.holeValue = sameRank(hole1, hole2) ? static_cast<std::int16_t>(100 + hole1.value)
                                          : std::max<std::int16_t>(hole1.value, hole2.value);
    // The search covers rows 0 to cardRound, the + 1 making the end exclusive. The clamp keeps it
    // within the seven rows.
    const TextCard& top =
        *std::max_element(cards.begin(), cards.begin() + std::clamp(cardRound, 0, 6) + 1,
                          [](const TextCard& a, const TextCard& b) { return a.value < b.value; });
    // This high-card score stands before the flop unless the hole cards pair.
    setScore(sc, seat, top.value, top.rankText() + " High");
    switch (cardRound) {
        case 1: {
            // A pocket pair returns with both flags still 0.
            if (sameRank(hole1, hole2))
                return setScore(sc, seat, 100 + hole1.value, pairName(hole1));
            if (sameSuit(std::span(cards).first(2))) sc.flushDraw = 1;
            if (std::abs(hole1.value - hole2.value) == 1) sc.straightDraw = 1;
            return;
        }
        case 4:
            // Two hole cards and the flop make exactly one five, so no search is needed.
            return seven::evaluateHand(sc, seat, cards, facts);
        case 5:
            sc.keep(seat, bestFiveOfSix(cards, facts));
            if (suitCountReachesFour(cards)) sc.flushDraw = 1;
            return;
        case 6:
            return seven::bestFiveOfSeven(sc, seat, cards, facts);
        default:
            return;
    }
}

}  // namespace text::holdem
