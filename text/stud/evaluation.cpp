/*
 * Turns a seat's cards into a value, a name and a display order, all written into the shared
 * Scoring. Each scorer first sorts the cards highest first, which puts equal ranks side by side,
 * so comparing neighbours finds every group. The hundreds of a value give the category and the
 * rest the deciding rank, as in 213 for two pair led by kings. The work arrays and draw flags
 * belong to no seat: the next scoring overwrites the arrays, so they must be read before another
 * seat is scored.
 */
#include "text/stud/evaluation.h"

#include <algorithm>

namespace text::stud {
namespace {

std::string pairName(const TextCard& c) {
    return "Pair " + c.rankText() + " 's";
}
std::string tripName(const TextCard& c) {
    return "Trip " + c.rankText() + " 's";
}
std::string twoPairName(const TextCard& high, const TextCard& low) {
    return "2 Pair - " + high.rankText() + " 's and " + low.rankText() + " 's";
}

// Clears the work arrays, then puts the cards from place `first` on, highest first; the sort
// is stable, so equal ranks keep their dealing order (the hole card first).
void sortIntoWork(Scoring& sc, int seat, std::span<const TextCard> cards, std::size_t first) {
    // Clearing all six places keeps cards of a longer hand scored earlier from standing behind a
    // shorter one.
    sc.workCards = {};
    sc.workValues = {};
    auto w = sc.workCards.begin() + static_cast<std::ptrdiff_t>(first);
    std::copy(cards.begin(), cards.end(), w);
    std::stable_sort(w, w + static_cast<std::ptrdiff_t>(cards.size()),
                     [](const TextCard& a, const TextCard& b) { return a.value > b.value; });
    // Only the places filled now are written for the seat. With `first` at 1, place 0 keeps
    // whatever an earlier scoring put there.
    ScoredCards& sorted = sc.sortedUpCards[static_cast<std::size_t>(seat)];
    for (std::size_t i = first; i < first + cards.size(); ++i) {
        sc.workValues[i] = sc.workCards[i].value;
        sorted[i] = sc.workCards[i];
    }
}

// An empty place fails the test, so a row with a card still to come never counts as one suit.
bool sameSuit(std::span<const TextCard> cards) {
    return std::all_of(cards.begin(), cards.end(), [&](const TextCard& c) {
        return !c.empty() && c.suit == cards.front().suit;
    });
}

// Each card one below the one before.
bool inSequence(std::span<const std::int16_t> values) {
    // A place not dealt has value 0 and the lowest card is 2, so an empty place always breaks the
    // run. The ace counts as 14 here, so A 5 4 3 2 fails too and evaluateHand tests for it
    // separately.
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i - 1] - values[i] != 1) return false;
    return true;
}

void setScore(Scoring& sc, int seat, int value, std::string name) {
    sc.showingValue[static_cast<std::size_t>(seat)] = static_cast<std::int16_t>(value);
    sc.showingName[static_cast<std::size_t>(seat)] = std::move(name);
}

// Moves the cards at `order` to the front of the arrangement, the rest following in the order
// they stand; the work arrays move along when `withWork`.
void arrangeFirst(Scoring& sc, int seat, std::initializer_list<std::size_t> order,
                  bool withWork = true) {
    // Built in local copies, since writing straight into the work arrays would overwrite cards
    // still to be read. From A K Q 5 5 the order {3, 4} gives 5 5 A K Q.
    ScoredCards cards{};
    std::array<std::int16_t, 6> values{};
    std::array<bool, 5> taken{};
    std::size_t place = 0;
    for (std::size_t i : order) {
        cards[place] = sc.workCards[i];
        values[place++] = sc.workValues[i];
        taken[i] = true;
    }
    // The cards left over are still sorted, so the side cards follow the group highest first, as a
    // card-by-card comparison needs.
    for (std::size_t i = 0; i < 5; ++i) {
        if (taken[i]) continue;
        cards[place] = sc.workCards[i];
        values[place++] = sc.workValues[i];
    }
    if (withWork) {
        sc.workCards = cards;
        sc.workValues = values;
    }
    // Five places only: the sixth, the empty one behind the last card, is left alone.
    std::copy_n(cards.begin(), 5, sc.sortedUpCards[static_cast<std::size_t>(seat)].begin());
}

}  // namespace

void evaluateShowing(Scoring& sc, int seat, std::span<const TextCard> upCards) {
    const std::size_t n = upCards.size();
    sortIntoWork(sc, seat, upCards, 1);
    const auto& w = sc.workCards;
    const auto& v = sc.workValues;
    std::span<const TextCard> scored(w.begin() + 1, n);
    // A single card must leave before the draw tests: it is trivially in sequence and of one suit,
    // and would set both flags.
    if (n == 1) {
        setScore(sc, seat, v[1], w[1].rankText());
        return;
    }
    // The flags are set apart from the score. 9 8 of different suits sets straightDraw and still
    // scores 9 as its high card.
    if (inSequence(std::span(v.begin() + 1, n))) sc.straightDraw = 1;
    if (sameSuit(scored)) sc.flushDraw = 1;
    // The first category that matches, from the best down; the high card otherwise.
    if (n == 2) {
        if (v[1] == v[2]) return setScore(sc, seat, 100 + v[1], pairName(w[1]));
    } else if (n == 3) {
        if (v[1] == v[2] && v[2] == v[3]) return setScore(sc, seat, 300 + v[1], tripName(w[1]));
        if (v[1] == v[2]) return setScore(sc, seat, 100 + v[1], pairName(w[1]));
        if (v[2] == v[3]) return setScore(sc, seat, 100 + v[2], pairName(w[2]));
    } else {
        // The order of the tests matters: four equal cards would also pass as three of a kind, two
        // pair or a pair.
        if (v[1] == v[2] && v[2] == v[3] && v[3] == v[4])
            return setScore(sc, seat, 700 + v[1], "Four " + w[1].rankText() + " 's");
        if (v[1] == v[2] && v[2] == v[3]) return setScore(sc, seat, 300 + v[1], tripName(w[1]));
        if (v[2] == v[3] && v[3] == v[4]) return setScore(sc, seat, 300 + v[2], tripName(w[2]));
        if (v[1] == v[2] && v[3] == v[4])
            return setScore(sc, seat, 200 + v[1], twoPairName(w[1], w[3]));
        if (v[1] == v[2]) return setScore(sc, seat, 100 + v[1], pairName(w[1]));
        if (v[2] == v[3]) return setScore(sc, seat, 100 + v[2], pairName(w[2]));
        if (v[3] == v[4]) return setScore(sc, seat, 100 + v[3], pairName(w[3]));
    }
    setScore(sc, seat, v[1], w[1].rankText());
}

void evaluateCurrentHand(Scoring& sc, int seat, std::span<const TextCard, 5> cards, int cardRound,
                         bool folded) {
    if (cardRound >= 4) return evaluateHand(sc, seat, cards, cardRound, folded);
    sc.straightDraw = 0;
    sc.flushDraw = 0;
    // Card round 1 means two cards, the hole card and one up card. A negative round is held at one
    // card, so the count never drops to zero.
    const auto n = static_cast<std::size_t>(std::max(cardRound, 0) + 1);
    sortIntoWork(sc, seat, cards.first(n), 0);
    const auto& w = sc.workCards;
    const auto& v = sc.workValues;
    if (n == 2) {
        if (v[0] == v[1]) return setScore(sc, seat, 100 + v[0], pairName(w[0]));
    } else if (n == 3) {
        if (v[0] == v[1] && v[1] == v[2]) return setScore(sc, seat, 300 + v[0], tripName(w[0]));
        if (v[0] == v[1]) return setScore(sc, seat, 100 + v[0], pairName(w[0]));
        if (v[1] == v[2]) return setScore(sc, seat, 100 + v[1], pairName(w[1]));
    } else if (n == 4) {
        // Four to a straight or flush gets only its high card as value, so 10 9 8 7 is worth 10
        // and ranks below any pair. When the cards also share a suit, the straight returns first
        // and flushDraw stays 0.
        if (inSequence(std::span(v.begin(), 4))) {
            sc.straightDraw = 1;
            return setScore(sc, seat, v[0], "Possible straight");
        }
        if (sameSuit(std::span(w.begin(), 4))) {
            sc.flushDraw = 1;
            return setScore(sc, seat, v[0], "Possible flush");
        }
        if (v[0] == v[1] && v[1] == v[2] && v[2] == v[3])
            return setScore(sc, seat, 700 + v[0], "Four " + w[0].rankText() + " 's");
        if (v[0] == v[1] && v[1] == v[2]) return setScore(sc, seat, 300 + v[0], tripName(w[0]));
        if (v[1] == v[2] && v[2] == v[3]) return setScore(sc, seat, 300 + v[1], tripName(w[1]));
        if (v[0] == v[1] && v[2] == v[3]) return setScore(sc, seat, 200 + v[0], "2 Pair");
        // Larger groups and two pair have returned by now, so at most one pair is left and the
        // first match is it.
        for (std::size_t i = 0; i < 3; ++i)
            if (v[i] == v[i + 1]) return setScore(sc, seat, 100 + v[i], pairName(w[i]));
    }
    setScore(sc, seat, v[0], w[0].rankText() + " High");
}

void evaluateHand(Scoring& sc, int seat, std::span<const TextCard, 5> cards, int cardRound,
                  bool folded) {
    sc.straightDraw = 0;
    sc.flushDraw = 0;
    // Sorting comes before the early returns, so a folded seat still gets its cards in order for
    // display.
    sortIntoWork(sc, seat, cards, 0);
    setScore(sc, seat, 0, "");
    if (folded) return setScore(sc, seat, 0, "Folded");
    // A win by folds before the last card scores 1, just above the 0 of a folded seat and below
    // any real high card.
    if (sc.foldWinner >= 0 && cardRound < 4) return setScore(sc, seat, 1, "Too good!");
    const auto& w = sc.workCards;
    const auto& v = sc.workValues;
    const std::string high = w[0].rankText() + " High";
    const bool straight = inSequence(std::span(v.begin(), 5));
    const bool flush = sameSuit(std::span(w.begin(), 5));
    if (straight) sc.straightDraw = 1;
    if (flush) sc.flushDraw = 1;

    // This hand needs its own test, as the step from 14 to 5 is no sequence. It scores 405, five
    // high, which puts it under the 406 of a six-high straight.
    if (v[0] == 14 && v[1] == 5 && v[2] == 4 && v[3] == 3 && v[4] == 2) {
        // The ace plays low: it goes last, its value stays first.
        ScoredCards& shown = sc.sortedUpCards[static_cast<std::size_t>(seat)];
        std::rotate(shown.begin(), shown.begin() + 1, shown.begin() + 5);
        if (flush) return setScore(sc, seat, 805, "Nickel high straight flush");
        return setScore(sc, seat, 405, "Nickel high straight");
    }
    if (straight && flush) {
        // The royal flush takes the fixed value 999, above the 813 of a king-high straight flush,
        // the next best.
        if (v[0] == 14 && v[1] == 13) return setScore(sc, seat, 999, "Royal Flush");
        return setScore(sc, seat, 800 + v[0], high + " Straight Flush ");
    }
    if (straight) return setScore(sc, seat, 400 + v[0], high + " straight");
    if (flush) return setScore(sc, seat, 500 + v[0], high + " flush");

    // The first group found decides, from four of a kind down to a pair.
    if (v[0] == v[1] && v[1] == v[2] && v[2] == v[3])
        return setScore(sc, seat, 700 + v[0], " Four " + w[0].rankText() + " 's");
    // The odd card is higher than the four, so it goes behind them for display: K 8 8 8 8 shows as
    // 8 8 8 8 K. The work arrays keep the sorted order.
    if (v[1] == v[2] && v[2] == v[3] && v[3] == v[4]) {
        ScoredCards& shown = sc.sortedUpCards[static_cast<std::size_t>(seat)];
        std::rotate(shown.begin(), shown.begin() + 1, shown.begin() + 5);
        return setScore(sc, seat, 700 + v[1], " Four " + w[1].rankText() + " 's");
    }
    if (v[0] == v[1] && v[1] == v[2]) {
        if (v[3] == v[4])
            return setScore(sc, seat, 600 + v[0],
                            w[0].rankText() + " 's and " + w[3].rankText() + " 's full");
        return setScore(sc, seat, 300 + v[0], tripName(w[0]));
    }
    // The cards on either side are one higher and one lower than the three, so they cannot pair
    // and no full house is possible here.
    if (v[1] == v[2] && v[2] == v[3]) {
        // Value and name are taken before arrangeFirst, because `v` and `w` are references to the
        // arrays it rearranges. The branches below keep the same order.
        const int value = 300 + v[1];
        std::string name = tripName(w[1]);
        arrangeFirst(sc, seat, {1, 2, 3});
        return setScore(sc, seat, value, std::move(name));
    }
    if (v[2] == v[3] && v[3] == v[4]) {
        // The three decide the value even under a higher pair: K K 7 7 7 scores 607, not 613.
        const int value = v[0] == v[1] ? 600 + v[2] : 300 + v[2];
        std::string name = v[0] == v[1]
                               ? w[2].rankText() + " 's and " + w[0].rankText() + " 's full"
                               : tripName(w[2]);
        // Only a pair, two pair and three of a kind take the work arrays along.
        arrangeFirst(sc, seat, {2, 3, 4}, v[0] != v[1]);
        return setScore(sc, seat, value, std::move(name));
    }
    if (v[0] == v[1]) {
        if (v[2] == v[3]) return setScore(sc, seat, 200 + v[0], twoPairName(w[0], w[2]));
        // The odd card stands between the pairs, as in 9 9 4 2 2, and moves to the end.
        if (v[3] == v[4]) {
            const int value = 200 + v[0];
            std::string name = twoPairName(w[0], w[3]);
            arrangeFirst(sc, seat, {0, 1, 3, 4});
            return setScore(sc, seat, value, std::move(name));
        }
        // The pair already leads and the side cards follow in order, so nothing has to move.
        return setScore(sc, seat, 100 + v[0], pairName(w[0]));
    }
    // The highest card stands alone from here on, so each group found must be moved ahead of it.
    if (v[1] == v[2]) {
        if (v[3] == v[4]) {
            const int value = 200 + v[1];
            std::string name = twoPairName(w[1], w[3]);
            arrangeFirst(sc, seat, {1, 2, 3, 4});
            return setScore(sc, seat, value, std::move(name));
        }
        const int value = 100 + v[1];
        std::string name = pairName(w[1]);
        arrangeFirst(sc, seat, {1, 2});
        return setScore(sc, seat, value, std::move(name));
    }
    if (v[2] == v[3]) {
        const int value = 100 + v[2];
        std::string name = pairName(w[2]);
        arrangeFirst(sc, seat, {2, 3});
        return setScore(sc, seat, value, std::move(name));
    }
    if (v[3] == v[4]) {
        const int value = 100 + v[3];
        std::string name = pairName(w[3]);
        arrangeFirst(sc, seat, {3, 4});
        return setScore(sc, seat, value, std::move(name));
    }
    // Five different ranks: the sorted order is already the one to compare by.
    setScore(sc, seat, v[0], high);
}

}  // namespace text::stud
