/*
 * Turns a seat's poker cards into a number, a name and a showing order. Cards are copied into
 * parallel card, rank, suit and value arrays and sorted highest first; the tests then compare
 * neighbouring rows, so they depend on that sort. A five-card hand is built in an Evaluation of
 * its own, which lets a search over six or seven cards try many sets before the winner is copied
 * into the shared Scoring. That Scoring has a single set of sort arrays and flags for all its
 * columns. The up-card scorers only raise the flags, while valuing a seat's own cards clears them
 * first.
 */
#include "text/seven/evaluation.h"

#include <algorithm>
#include <utility>

#include "ega/seven/scoring.h"
#include "text/stud/evaluation.h"

namespace text::seven {
namespace {

// A working copy and the sort arrays beside it, wherever they live.
struct Work {
    // These are references, so a put or swap writes straight into the Scoring or Evaluation behind
    // them, which must outlive this object. One row index stands for one card in all four arrays,
    // except for the suits once a five-card hand has been arranged.
    WorkColumn& cards;
    std::array<std::string, 8>& rank;
    std::array<char, 8>& suit;
    std::array<std::int16_t, 8>& value;

    void put(std::size_t row, const TextCard& card) {
        cards[row] = card;
        rank[row] = card.rankText();
        suit[row] = card.suit;
        value[row] = card.value;
    }
    // The arrangement of a hand leaves the suits where the sort put them.
    void swapRows(std::size_t a, std::size_t b, bool withSuit) {
        std::swap(cards[a], cards[b]);
        std::swap(rank[a], rank[b]);
        std::swap(value[a], value[b]);
        if (withSuit) std::swap(suit[a], suit[b]);
    }
    // Rows first..last, highest first; only a strictly higher row moves up, so equal ranks keep
    // their order and empty rows stay last.
    void sortRows(std::size_t first, std::size_t last, bool withSuit = true) {
        // Neighbours are swapped until a whole pass changes nothing. With first equal to last the
        // inner loop never runs, and the single pass ends it.
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (std::size_t row = first; row < last; ++row)
                if (value[row + 1] > value[row]) {
                    swapRows(row, row + 1, withSuit);
                    swapped = true;
                }
        }
    }
};

Work workOf(Scoring& sc, std::size_t column) {
    return {sc.workCards[column], sc.sortRank, sc.sortSuit, sc.sortValue};
}
Work workOf(Evaluation& e) {
    return {e.cards, e.sortRank, e.sortSuit, e.sortValue};
}

void setScore(Scoring& sc, std::size_t seat, int value, std::string name) {
    sc.showingValue[seat] = static_cast<std::int16_t>(value);
    sc.showingName[seat] = std::move(name);
}

std::string pairName(const std::string& rank) {
    return "Pair " + rank + " 's";
}
std::string tripName(const std::string& rank) {
    return "Trip " + rank + " 's";
}
std::string twoPairName(const std::string& high, const std::string& low) {
    return "2 Pair - " + high + " 's and " + low + " 's";
}

// Suit 0 marks an empty row and fails the test, so undealt cards cannot complete a flush.
bool sameSuit(const std::array<char, 8>& suit, std::size_t first, std::size_t last) {
    for (std::size_t row = first; row <= last; ++row)
        if (suit[row] == 0 || suit[row] != suit[first]) return false;
    return true;
}

// Each row one below the one before.
bool inSequence(const std::array<std::int16_t, 8>& value, std::size_t first, std::size_t last) {
    for (std::size_t row = first; row < last; ++row)
        if (value[row] - value[row + 1] != 1) return false;
    return true;
}

// Four of the five suits alike: every five-card set of four leaves one card out.
bool fourOfOneSuit(const std::array<char, 8>& suit) {
    for (std::size_t out = 0; out < 5; ++out) {
        // The suit to match comes from row 0, or from row 1 when row 0 is the card left out. Five
        // alike pass as well; evaluateHand then replaces the 4 with a 1.
        std::size_t first = out == 0 ? 1 : 0;
        bool alike = true;
        for (std::size_t row = 0; row < 5; ++row)
            if (row != out && (suit[row] == 0 || suit[row] != suit[first])) alike = false;
        if (alike) return true;
    }
    return false;
}

// The rows holding `value` go to rows 0..count-1, each found from the row it fills.
void bringForward(Work& w, std::int16_t value, std::size_t count) {
    for (std::size_t to = 0; to < count; ++to)
        for (std::size_t row = to; row < 5; ++row)
            if (w.value[row] == value) {
                w.swapRows(row, to, false);
                break;
            }
}

void arrangePair(Evaluation& e, std::int16_t pair) {
    Work w = workOf(e);
    bringForward(w, pair, 2);
    // The swaps scatter the other three cards: A K 9 3 3 becomes 3 3 9 A K, and this sort makes it
    // 3 3 A K 9.
    w.sortRows(2, 4, false);
    e.value = static_cast<std::int16_t>(100 + pair);
    // Row 0 holds the pair's rank only after the swaps, so the name is made last.
    e.name = pairName(e.sortRank[0]);
}

void arrangeTwoPair(Evaluation& e, std::int16_t high) {
    Work w = workOf(e);
    bringForward(w, high, 2);
    // Unless the odd card is the lowest, it now stands in row 2, and a swap with row 4 closes up
    // the low pair. K K 9 5 5 becomes K K 5 5 9; A J J 4 4 is first J J A 4 4, then J J 4 4 A.
    if (w.value[2] != w.value[3]) w.swapRows(2, 4, false);
    // Only the high pair counts in the value: kings and fives score 213, and so do kings and
    // sevens.
    e.value = static_cast<std::int16_t>(200 + high);
    e.name = twoPairName(e.sortRank[0], e.sortRank[2]);
}

void arrangeTrips(Evaluation& e, std::int16_t trips) {
    Work w = workOf(e);
    bringForward(w, trips, 3);
    // Two cards are left, so one comparison orders them: A K 4 4 4 comes out of the swaps as 4 4 4
    // K A and ends as 4 4 4 A K.
    if (w.value[4] > w.value[3]) w.swapRows(3, 4, false);
    e.value = static_cast<std::int16_t>(300 + trips);
    e.name = tripName(e.sortRank[0]);
}

// The groups, the first that holds; a straight or flush finds none.
void valueGroups(Evaluation& e) {
    // These refer to the live arrays, which the arrange functions reorder. Each of those calls is
    // a return, so nothing here reads a moved row.
    const auto& v = e.sortValue;
    const auto& r = e.sortRank;
    auto made = [&](int value, std::string name) {
        e.value = static_cast<std::int16_t>(value);
        e.name = std::move(name);
    };
    if (v[0] == v[1] && v[1] == v[2] && v[2] == v[3])
        return made(700 + v[0], " Four " + r[0] + " 's");
    if (v[1] == v[2] && v[2] == v[3] && v[3] == v[4]) {
        made(700 + v[1], " Four " + r[1] + " 's");
        // A Q Q Q Q turns into Q Q Q Q A. Only the cards move; the sort arrays keep the ace in row
        // 0.
        std::rotate(e.cards.begin(), e.cards.begin() + 1, e.cards.begin() + 5);
        return;
    }
    if (v[0] == v[1] && v[1] == v[2]) {
        if (v[3] == v[4]) return made(600 + v[0], r[0] + " 's and " + r[3] + " 's full");
        return arrangeTrips(e, v[0]);
    }
    if (v[1] == v[2] && v[2] == v[3]) return arrangeTrips(e, v[1]);
    if (v[2] == v[3] && v[3] == v[4]) {
        if (v[0] == v[1]) {
            made(600 + v[2], r[2] + " 's and " + r[0] + " 's full");
            // K K 4 4 4 reversed is 4 4 4 K K, which shows the three first. The sort arrays again
            // stay as sorted.
            std::reverse(e.cards.begin(), e.cards.begin() + 5);
            return;
        }
        return arrangeTrips(e, v[2]);
    }
    // Three and four alike are ruled out by now, so a pair found from the top is the higher one,
    // and a second pair can only lie below it.
    if (v[0] == v[1]) {
        if (v[2] == v[3] || v[3] == v[4]) return arrangeTwoPair(e, v[0]);
        return arrangePair(e, v[0]);
    }
    if (v[1] == v[2]) {
        if (v[3] == v[4]) return arrangeTwoPair(e, v[1]);
        return arrangePair(e, v[1]);
    }
    if (v[2] == v[3]) return arrangePair(e, v[2]);
    if (v[3] == v[4]) return arrangePair(e, v[3]);
}

// Streets 2 and 3: three or four cards, which make no straight or flush yet.
void valueFewCards(Scoring& sc, std::size_t seat, int street) {
    const auto& v = sc.sortValue;
    const auto& r = sc.sortRank;
    auto set = [&](int value, std::string name) { setScore(sc, seat, value, std::move(name)); };
    if (street <= 2) {
        // The run is tested before the suit and returns at once: 8 7 6 of hearts is a possible
        // straight, and flushDraw stays 0.
        if (inSequence(v, 0, 2)) {
            sc.straightDraw = 1;
            return set(v[0], "Possible straight");
        }
        if (sameSuit(sc.sortSuit, 0, 2)) {
            sc.flushDraw = 1;
            return set(v[0], "Possible flush");
        }
        if (v[0] == v[1] && v[1] == v[2]) return set(300 + v[0], tripName(r[0]));
        if (v[0] == v[1]) return set(100 + v[0], pairName(r[0]));
        if (v[1] == v[2]) return set(100 + v[1], pairName(r[1]));
        return;
    }
    if (inSequence(v, 0, 3)) {
        sc.straightDraw = 1;
        return set(v[0], "Possible straight");
    }
    if (sameSuit(sc.sortSuit, 0, 3)) {
        sc.flushDraw = 1;
        return set(v[0], "Possible flush");
    }
    // Larger groups must come first, since 9 9 9 9 would also pass the tests for three, two pair
    // and a pair.
    if (v[0] == v[1] && v[1] == v[2] && v[2] == v[3])
        return set(700 + v[0], "Four " + r[0] + " 's");
    if (v[0] == v[1] && v[1] == v[2]) return set(300 + v[0], tripName(r[0]));
    if (v[1] == v[2] && v[2] == v[3]) return set(300 + v[1], tripName(r[1]));
    if (v[0] == v[1] && v[2] == v[3]) return set(200 + v[0], "2 Pair");
    for (std::size_t i = 0; i < 3; ++i)
        if (v[i] == v[i + 1]) return set(100 + v[i], pairName(r[i]));
}

auto evaluatorOf(const HandFacts& facts) {
    // The lambda holds the facts by reference, so it may be used only while the caller's facts
    // exist.
    return [&facts](const SeatColumn& five) { return evaluateHand(five, facts); };
}

}  // namespace

void Scoring::keep(std::size_t column, const Evaluation& e) {
    showingValue[column] = e.value;
    showingName[column] = e.name;
    std::copy_n(e.cards.begin(), 7, workCards[column].begin());
    sortRank = e.sortRank;
    sortSuit = e.sortSuit;
    sortValue = e.sortValue;
    // A folded or "Too good!" result stops here: the column has its new value, name and cards, but
    // the flags keep their earlier state.
    if (!e.setsFlags) return;
    straightDraw = e.straightDraw;
    flushDraw = e.flushDraw;
}

void sortUpCards(Scoring& sc, std::size_t seat, const SeatColumn& cards, int street) {
    // Street 6 brings a down card, so copying ends at row 5 there. Below street 2 the loop copies
    // nothing.
    const auto last = static_cast<std::size_t>(std::clamp(street == 6 ? 5 : street, 1, 5));
    // The sort may run past the last copied row because cleared values are 0 and never move up.
    // The upper bound 7 is the last row of the arrays.
    const auto sortTo = static_cast<std::size_t>(std::clamp(street, 2, 7));
    sc.sortRank = {};
    sc.sortValue = {};
    Work w = workOf(sc, seat);
    for (std::size_t row = 2; row <= last; ++row)
        w.put(row, cards[row]);
    w.sortRows(2, sortTo);
}

void evaluateShowing1(Scoring& sc, std::size_t seat, const SeatColumn& cards) {
    sc.sortRank = {};
    sc.sortValue = {};
    sc.workCards[seat][2] = cards[2];
    setScore(sc, seat, cards[2].value, cards[2].rankText());
}

void evaluateShowing2(Scoring& sc, std::size_t seat, const SeatColumn& cards) {
    sortUpCards(sc, seat, cards, 3);
    const auto& v = sc.sortValue;
    // 9 and 8 raise the flag; ace and two, 14 and 2, do not. The flag is set beside the score and
    // does not change the name.
    if (v[2] - v[3] == 1) sc.straightDraw = 1;
    if (sameSuit(sc.sortSuit, 2, 3)) sc.flushDraw = 1;
    if (v[2] == v[3]) return setScore(sc, seat, 100 + v[2], pairName(sc.sortRank[2]));
    setScore(sc, seat, v[2], sc.sortRank[2]);
}

void evaluateShowing3(Scoring& sc, std::size_t seat, const SeatColumn& cards) {
    const std::array<TextCard, 3> up{cards[2], cards[3], cards[4]};
    // The stud scorer works in its own object under seat 0, and its sorted cards, value and name
    // are then carried over to this seat.
    stud::Scoring studScoring;
    stud::evaluateShowing(studScoring, 0, up);
    // Its places 1-3 are our rows 2-4.
    sc.sortRank = {};
    sc.sortSuit = {};
    sc.sortValue = {};
    Work w = workOf(sc, seat);
    for (std::size_t i = 0; i < 3; ++i)
        w.put(i + 2, studScoring.sortedUpCards[0][i + 1]);
    setScore(sc, seat, studScoring.showingValue[0], studScoring.showingName[0]);
    // A zero flag is not copied, so one raised for an earlier seat survives.
    if (studScoring.straightDraw != 0) sc.straightDraw = 1;
    if (studScoring.flushDraw != 0) sc.flushDraw = 1;
}

void evaluateShowing4(Scoring& sc, std::size_t seat, const SeatColumn& cards) {
    sortUpCards(sc, seat, cards, 5);
    const auto& v = sc.sortValue;
    const auto& r = sc.sortRank;
    // Unlike in valueFewCards, a run or shared suit does not end the scoring: K 9 5 2 of hearts
    // still scores 13 under the name K.
    if (inSequence(v, 2, 5)) sc.straightDraw = 1;
    if (sameSuit(sc.sortSuit, 2, 5)) sc.flushDraw = 1;
    auto set = [&](int value, std::string name) { setScore(sc, seat, value, std::move(name)); };
    if (v[2] == v[3] && v[3] == v[4] && v[4] == v[5])
        return set(700 + v[2], "Four " + r[2] + " 's");
    if (v[2] == v[3] && v[3] == v[4]) return set(300 + v[2], tripName(r[2]));
    if (v[3] == v[4] && v[4] == v[5]) return set(300 + v[3], tripName(r[3]));
    if (v[2] == v[3] && v[4] == v[5]) return set(200 + v[2], twoPairName(r[2], r[4]));
    // Two pair has returned already, so at most one pair is left. K 9 3 3 matches at i = 4 and
    // scores 103.
    for (std::size_t i = 2; i < 5; ++i)
        if (v[i] == v[i + 1]) return set(100 + v[i], pairName(r[i]));
    set(v[2], r[2]);
}

Evaluation evaluateHand(const SeatColumn& cards, const HandFacts& facts) {
    Evaluation e;
    Work w = workOf(e);
    for (std::size_t row = 0; row < 5; ++row)
        w.put(row, cards[row]);
    // Sorting comes before the early returns, so a folded hand still has its cards in order.
    w.sortRows(0, 4);
    // Folding is tested first and wins over an uncontested seat. The values 0 and 1 of these two
    // returns lie below a real hand, which scores at least its highest rank.
    if (facts.folded) {
        e.name = "Folded";
        return e;
    }
    if (facts.beforeLastCard && facts.uncontestedSeat > -1) {
        e.value = 1;
        e.name = "Too good!";
        return e;
    }
    const auto& v = e.sortValue;
    e.setsFlags = true;
    // The high card is the starting point: a group replaces value and name, while a straight or
    // flush appends to the name, as in "9 High straight".
    e.value = v[0];
    e.name = e.sortRank[0] + " High";

    // A run under a leading ace is open at one end only, so A K Q J 2 gives no draw while A 8 7 6
    // 5 does. The 4s are set first so that a made hand can overwrite them with 1.
    if ((v[0] != 14 && inSequence(v, 0, 3)) || inSequence(v, 1, 4)) e.straightDraw = 4;
    if (fourOfOneSuit(e.sortSuit)) e.flushDraw = 4;
    if (inSequence(v, 0, 4)) e.straightDraw = 1;
    if (sameSuit(e.sortSuit, 0, 4)) e.flushDraw = 1;

    // The ace plays low here, so the hand scores 5 and ranks under the six-high straight at 406.
    // It needs its own return because straightDraw is 4, not 1, and the ace is rotated to the end.
    if (v[0] == 14 && v[1] == 5 && v[2] == 4 && v[3] == 3 && v[4] == 2) {
        const bool flush = e.flushDraw == 1;
        e.value = flush ? 805 : 405;
        e.name = flush ? "Nickel high straight flush" : "Nickel high straight";
        std::rotate(e.cards.begin(), e.cards.begin() + 1, e.cards.begin() + 5);
        return e;
    }
    if (e.straightDraw == 1 && e.flushDraw == 1) {
        // In a made run an ace on top already means A K Q J 10; 999 puts it above the king-high
        // straight flush at 813.
        if (v[0] == 14 && v[1] == 13) {
            e.value = 999;
            e.name = "Royal Flush";
        } else {
            e.value = static_cast<std::int16_t>(800 + v[0]);
            e.name += " Straight Flush ";
        }
        return e;
    }
    if (e.straightDraw == 1) {
        e.value = static_cast<std::int16_t>(400 + v[0]);
        e.name += " straight";
    } else if (e.flushDraw == 1) {
        e.value = static_cast<std::int16_t>(500 + v[0]);
        e.name += " flush";
        return e;
    }
    // A straight also gets here, but its five different values match no group, so its score
    // stands.
    valueGroups(e);
    return e;
}

void evaluateHand(Scoring& sc, std::size_t column, const SeatColumn& cards,
                  const HandFacts& facts) {
    sc.keep(column, evaluateHand(cards, facts));
}

Evaluation bestFiveOfSeven(const SeatColumn& cards, const HandFacts& facts) {
    // The facts reach each set tried through the evaluator, so a folded seat comes back as
    // "Folded" from the search too.
    return ega::seven::bestFiveOfSeven(cards, evaluatorOf(facts), &TextCard::value,
                                       &Evaluation::value);
}

void bestFiveOfSeven(Scoring& sc, std::size_t column, const SeatColumn& cards,
                     const HandFacts& facts) {
    sc.keep(column, bestFiveOfSeven(cards, facts));
}

void evaluateCurrentHand(Scoring& sc, std::size_t seat, const SeatColumn& cards, int street,
                         const HandFacts& facts) {
    // keep leaves the flags alone for a folded or uncontested seat, so without this they would
    // still show the seat scored before.
    sc.straightDraw = 0;
    sc.flushDraw = 0;
    sc.sortRank = {};
    sc.sortValue = {};
    if (street <= 3) {
        Work w = workOf(sc, seat);
        // A negative street would become a huge row number in the cast.
        const auto last = static_cast<std::size_t>(std::max(street, 0));
        for (std::size_t row = 0; row <= last; ++row)
            w.put(row, cards[row]);
        w.sortRows(0, last);
        setScore(sc, seat, sc.sortValue[0], sc.sortRank[0] + " High");
        return valueFewCards(sc, seat, street);
    }
    if (street == 4) return evaluateHand(sc, seat, cards, facts);
    if (street >= 6) return bestFiveOfSeven(sc, seat, cards, facts);
    auto evaluate = evaluatorOf(facts);
    // Street 5 is what remains. The sets pick cards by row of the sorted six, so the sort must
    // come before the search.
    sc.keep(seat,
            ega::seven::bestOfSubsets(ega::seven::sortByValue(cards, 6, &TextCard::value),
                                      ega::seven::BestFiveOfSix, evaluate, &Evaluation::value));
}

}  // namespace text::seven
