/*
 * Turns five cards into one comparable number, a name and a fixed card order, then picks the
 * discards from that result. evaluateHand sorts high to low, settles straights and flushes first,
 * and otherwise walks a table of equal-rank patterns whose first match gives value, name and
 * rearrangement. Values are a class base plus a rank, from bare high cards through 100 for a pair
 * up to 800 for a straight flush, with 999 for the royal. chooseDiscards relies on that order: it
 * addresses cards by place, so a change to the rearrangement changes what is thrown. Nothing is
 * kept between calls.
 */
#include "text/draw/evaluation.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace text::draw {
namespace {

enum class Naming : std::uint8_t { Four, Full, Trips, TwoPair, Pair };
// How the matched cards move to the front. The right choice depends on where the run was found, so
// it is stored per table row.
enum class Reorder : std::uint8_t { None, OddCardLast, TripsFirst, Trips, TwoPair, Pair };

// One run of equal ranks, or two for a full house or two pair; the value is base plus the rank
// value at `first`, and the name reads the ranks at `first` and `second`.
struct EqualRanks {
    std::int8_t first, last;
    std::int8_t second, secondLast;  // -1: no second run
    // The rank added comes from the first run alone: kings over sevens is 600 + 13 = 613, and the
    // sevens are left to the card-by-card tie-break.
    std::int16_t base;
    Naming naming;
    Reorder reorder;
};

// Tried in this order on the sorted cards; the first that holds decides.
constexpr EqualRanks EqualRankTests[] = {
    {0, 3, -1, -1, 700, Naming::Four, Reorder::None},
    {1, 4, -1, -1, 700, Naming::Four, Reorder::OddCardLast},
    {0, 2, 3, 4, 600, Naming::Full, Reorder::None},
    {0, 2, -1, -1, 300, Naming::Trips, Reorder::Trips},
    {1, 3, -1, -1, 300, Naming::Trips, Reorder::Trips},
    {2, 4, 0, 1, 600, Naming::Full, Reorder::TripsFirst},
    {2, 4, -1, -1, 300, Naming::Trips, Reorder::Trips},
    {0, 1, 2, 3, 200, Naming::TwoPair, Reorder::TwoPair},
    {0, 1, 3, 4, 200, Naming::TwoPair, Reorder::TwoPair},
    {0, 1, -1, -1, 100, Naming::Pair, Reorder::Pair},
    {1, 2, 3, 4, 200, Naming::TwoPair, Reorder::TwoPair},
    {1, 2, -1, -1, 100, Naming::Pair, Reorder::Pair},
    {2, 3, -1, -1, 100, Naming::Pair, Reorder::Pair},
    {3, 4, -1, -1, 100, Naming::Pair, Reorder::Pair},
};

// Comparing neighbours is enough because the run is contiguous in the sorted cards.
bool sameRank(const ScoredCards& c, int first, int last) {
    for (int i = first; i < last; ++i)
        if (c[static_cast<std::size_t>(i)].value != c[static_cast<std::size_t>(i) + 1].value)
            return false;
    return true;
}

bool holds(const EqualRanks& t, const ScoredCards& c) {
    return sameRank(c, t.first, t.last) && (t.second < 0 || sameRank(c, t.second, t.secondLast));
}

std::string nameOf(const EqualRanks& t, const ScoredCards& c) {
    const std::string a = c[static_cast<std::size_t>(t.first)].rankText();
    const std::string b = t.second < 0 ? "" : c[static_cast<std::size_t>(t.second)].rankText();
    switch (t.naming) {
        case Naming::Four:
            return " Four " + a + " 's";
        case Naming::Full:
            return a + " 's and " + b + " 's full";
        case Naming::Trips:
            return "Trip " + a + " 's";
        case Naming::TwoPair:
            return "2 Pair - " + a + " 's and " + b + " 's";
        case Naming::Pair:
            break;
    }
    return "Pair " + a + " 's";
}

// Brings `count` cards of rank `rank` to places 0.., each by one swap with the first found from
// its place on.
void gather(ScoredCards& c, int rank, std::size_t count) {
    // Starting each search at i protects the cards already placed. With A 9 9 9 5 the steps give 9
    // A 9 9 5, then 9 9 A 9 5, then 9 9 9 A 5.
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i; j < 5; ++j)
            if (c[j].value == rank) {
                std::swap(c[i], c[j]);
                break;
            }
}

void reorder(ScoredCards& c, Reorder how, int rank) {
    switch (how) {
        case Reorder::None:
            return;
        case Reorder::OddCardLast:
            std::swap(c[0], c[4]);
            return;
        // Two swaps turn K K 5 5 5 into 5 K 5 5 K and then 5 5 5 K K.
        case Reorder::TripsFirst:
            std::swap(c[0], c[4]);
            std::swap(c[1], c[3]);
            return;
        case Reorder::Trips:
            gather(c, rank, 3);
            // Gathering can reverse the side cards: A K 7 7 7 becomes 7 7 7 K A, and this puts the
            // ace back ahead.
            if (c[4].value > c[3].value) std::swap(c[3], c[4]);
            return;
        case Reorder::TwoPair:
            gather(c, rank, 2);
            // When places 2 and 3 differ, the odd card sits at 2 and the lower pair at 3 and 4. K
            // K 9 5 5 thus becomes K K 5 5 9, while K K 5 5 2 is left alone.
            if (c[3].value != c[2].value) std::swap(c[2], c[4]);
            return;
        case Reorder::Pair:
            gather(c, rank, 2);
            // The swaps scatter the kickers: Q J T 2 2 gathers to 2 2 T Q J, so they are sorted
            // again for the tie-break and the discard rules.
            std::stable_sort(
                c.begin() + 2, c.begin() + 5,
                [](const TextCard& a, const TextCard& b) { return a.value > b.value; });
            return;
    }
}

// Each of the places first..last one rank below the one before.
bool inSequence(const ScoredCards& c, std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i)
        if (c[i].value - c[i + 1].value != 1) return false;
    return true;
}

bool sameSuit(const ScoredCards& c, std::initializer_list<std::size_t> places) {
    for (std::size_t p : places)
        if (c[p].suit != c[*places.begin()].suit) return false;
    return true;
}

void takeValues(DrawEvaluation& e) {
    for (std::size_t i = 0; i < e.values.size(); ++i)
        e.values[i] = e.cards[i].value;
}

}  // namespace

DrawEvaluation evaluateHand(const DrawHand& hand, bool drawStarted) {
    DrawEvaluation e;
    ScoredCards& c = e.cards;
    std::copy(hand.begin(), hand.end(), c.begin());
    // Stable, so equal ranks keep the order they were held in. The sixth place stays outside the
    // sort.
    std::stable_sort(c.begin(), c.begin() + 5,
                     [](const TextCard& a, const TextCard& b) { return a.value > b.value; });
    // Taken before any rearrangement; the ace-low branch returns without taking them again, which
    // is why its values still start with 14.
    takeValues(e);
    e.value = c[0].value;
    const std::string high = c[0].rankText() + " High";
    e.name = high;

    // Four-card draws are looked for on the sorted cards, before a pair is moved to the front. A
    // complete straight or flush replaces the 4 with 1 below.
    if (!drawStarted) {
        // The ace counts high only.
        if (inSequence(c, 0, 3) || inSequence(c, 1, 4)) e.straightFlag = 4;
        if (sameSuit(c, {0, 1, 2, 3}) || sameSuit(c, {0, 1, 2, 4}) || sameSuit(c, {0, 1, 3, 4}) ||
            sameSuit(c, {0, 2, 3, 4}) || sameSuit(c, {1, 2, 3, 4}))
            e.flushFlag = 4;
    }
    const bool aceLow = c[0].value == 14 && c[1].value == 5 && c[2].value == 4 && c[3].value == 3 &&
                        c[4].value == 2;
    if (inSequence(c, 0, 4) || aceLow) e.straightFlag = 1;
    if (sameSuit(c, {0, 1, 2, 3, 4})) e.flushFlag = 1;

    if (aceLow) {
        // The ace goes behind the deuce, so the five leads. The value uses 5 as top rank, 405 or
        // 805, keeping this hand below a six-high straight at 406.
        std::rotate(c.begin(), c.begin() + 1, c.begin() + 5);
        if (e.flushFlag == 1) {
            e.name = "Nickel high straight flush";
            e.value = 805;
        } else {
            e.name = "Nickel high straight";
            e.value = 405;
        }
        return e;
    }
    if (e.straightFlag == 1 && e.flushFlag == 1) {
        if (c[0].value == 14 && c[1].value == 13) {
            e.name = "Royal Flush";
            e.value = 999;
        } else {
            e.name = high + " Straight Flush ";
            e.value = static_cast<std::int16_t>(800 + c[0].value);
        }
        return e;
    }
    if (e.straightFlag == 1) {
        e.name = high + " straight";
        e.value = static_cast<std::int16_t>(400 + c[0].value);
        return e;
    }
    if (e.flushFlag == 1) {
        e.name = high + " flush";
        e.value = static_cast<std::int16_t>(500 + c[0].value);
        return e;
    }
    for (const EqualRanks& t : EqualRankTests) {
        if (!holds(t, c)) continue;
        // Rank and name are read through the row's places, which describe the sorted cards, so
        // both must be taken before reorder moves them.
        const int rank = c[static_cast<std::size_t>(t.first)].value;
        e.value = static_cast<std::int16_t>(t.base + rank);
        e.name = nameOf(t, c);
        reorder(c, t.reorder, rank);
        takeValues(e);
        break;
    }
    return e;
}

bool standsPatAsBluff(int patDraw, PlayingStyle style, int lastValue) {
    return patDraw == 1 && style == PlayingStyle::Loose && lastValue < 11;
}

// The rules run from strongest hand to weakest and the first that holds returns, so each may
// assume that the earlier ones failed.
DiscardChoice chooseDiscards(const DrawHand& hand, bool drawStarted, int coin) {
    DiscardChoice d;
    d.evaluation = evaluateHand(hand, drawStarted);
    const DrawEvaluation& e = d.evaluation;
    const ScoredCards& c = e.cards;
    const int v = e.value;
    std::copy_n(c.begin(), 5, d.kept.begin());

    // The card as the advice writes it: rank character and suit glyph, "T" for a ten.
    const auto shown = [&](std::size_t i) { return std::string{c[i].rank, c[i].suit}; };
    // Blanks places in kept only; the evaluation's cards stay whole. An empty list throws nothing
    // and gives a drawCount of 0.
    const auto discard = [&](std::initializer_list<std::size_t> places, std::string advice) {
        for (std::size_t p : places)
            d.kept[p] = TextCard();
        d.drawCount = static_cast<std::int16_t>(places.size());
        d.adviceAction = std::move(advice);
        return d;
    };
    const auto threeLowest = [&] {
        return discard({2, 3, 4}, "Discard " + shown(2) + " " + shown(3) + " " + shown(4));
    };
    const auto forTheFlush = [&](std::size_t odd) {
        return discard({odd}, "Discard " + shown(odd) + " and go for the flush");
    };
    // Reads the values after a pair has moved forward: 5 5 4 3 2 holds from place 1, but 3 3 6 5 4
    // holds from neither start.
    const auto fourInSequence = [&](std::size_t first) {
        for (std::size_t i = first; i < first + 3; ++i)
            if (e.values[i] - e.values[i + 1] != 1) return false;
        return true;
    };

    // Only 1 counts here; a flag of 4 marks an unfinished hand and must fall through to the draw
    // rules.
    if (e.straightFlag == 1 || e.flushFlag == 1) return discard({}, "Stand Pat");
    if (v > 600 && v < 700) return discard({}, "Stand Pat with full house");
    if (v > 700 && v < 800) return discard({4}, "Discard " + shown(4));
    // Queens or better draw to the pair alone, never keeping a kicker.
    if (v > 111 && v < 200) return threeLowest();
    if (v > 200 && v < 300) return discard({4}, "Discard " + shown(4));
    if (v > 300 && v < 400) return discard({3, 4}, "Discard " + shown(3) + " " + shown(4));
    // Four to a flush comes before a small pair: the odd card may be one of the pair.
    if (sameSuit(c, {0, 1, 2, 3})) return forTheFlush(4);
    if (sameSuit(c, {0, 1, 2, 4})) return forTheFlush(3);
    if (sameSuit(c, {0, 1, 3, 4})) return forTheFlush(2);
    if (sameSuit(c, {0, 2, 3, 4})) return forTheFlush(1);
    if (sameSuit(c, {1, 2, 3, 4})) return forTheFlush(0);
    if (fourInSequence(0)) return discard({4}, "Discard " + shown(4) + " and go for the straight");
    if (fourInSequence(1)) return discard({0}, "Discard " + shown(0) + " and go for the straight");
    // Queens and better have returned already, so this covers pairs up to jacks. The kickers are
    // sorted, so an ace among them can only be at place 2.
    if (v > 100 && v < 200 && c[2].rank == 'A' && coin == 1)
        return discard({3, 4}, "Discard " + std::string(" ") + shown(3) + " " + shown(4) +
                                   " and hold Ace kicker");
    // Also reached by a hand with no pair and no draw, which then keeps its two highest cards.
    return threeLowest();
}

}  // namespace text::draw
