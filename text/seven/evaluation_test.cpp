/*
 * Checks the card scoring with tables of hands and with random deals compared against a plain
 * search. Hands are written as text and turned into columns, and the results are read back as rank
 * text, value, name and the two flags. Tables cover five-card hands, a seat's cards street by
 * street and the up cards alone; the random test rebuilds the best five from the standard
 * library's stable sort and maximum. Several tests preset the flags or fill undealt rows with
 * aces, so that a value wrongly kept or wrongly counted shows up.
 */
#include "text/seven/evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <vector>

#include "ega/seven/scoring.h"
#include "text/seven/evaluation_test_columns.h"

namespace text::seven {
namespace {

using test::column;
using test::ranks;

TEST(SevenEvaluateHand, FiveCardsAreValuedNamedAndArranged) {
    struct Case {
        const char* hand;
        int value;
        const char* name;
        const char* arranged;
        // The nickel straights expect 4 and not 1: the flag sees the run 5 4 3 2 under an ace that
        // sorts as 14, and the hand is recognised by a separate test.
        int straight, flush;
    };
    const Case cases[] = {
        {"AH 5H 4H 3H 2H", 805, "Nickel high straight flush", "5 4 3 2 A ", 4, 1},
        {"2S AD 3C 5H 4S", 405, "Nickel high straight", "5 4 3 2 A ", 4, 0},
        {"TH JH QH KH AH", 999, "Royal Flush", "A K Q J 1O ", 1, 1},
        {"9C TC JC QC KC", 813, "K High Straight Flush ", "K Q J 1O 9 ", 1, 1},
        // The straight keeps its value: the group tests after it find nothing.
        {"5D 9S 6H 7C 8C", 409, "9 High straight", "9 8 7 6 5 ", 1, 0},
        {"TD 9D 8D 7D 6S", 410, "1O High straight", "1O 9 8 7 6 ", 1, 4},
        {"2D 9D JD 4D AD", 514, "A High flush", "A J 9 4 2 ", 0, 1},
        {"QS QD QH QC AH", 712, " Four Q 's", "Q Q Q Q A ", 0, 0},
        {"9C 9D 9H 9S 2C", 709, " Four 9 's", "9 9 9 9 2 ", 0, 0},
        {"4S KH 4D KC 4C", 604, "4 's and K 's full", "4 4 4 K K ", 0, 0},
        {"KC 7S KD 7H KH", 613, "K 's and 7 's full", "K K K 7 7 ", 0, 0},
        {"9S 8D 8S 3H 2H", 108, "Pair 8 's", "8 8 9 3 2 ", 0, 0},
        {"AS KD 9C 3H 3S", 103, "Pair 3 's", "3 3 A K 9 ", 0, 0},
        {"KS KD 9C 5H 5S", 213, "2 Pair - K 's and 5 's", "K K 5 5 9 ", 0, 0},
        {"AC JD JS 4H 4C", 211, "2 Pair - J 's and 4 's", "J J 4 4 A ", 0, 0},
        {"AS TD TC TH 2H", 310, "Trip 1O 's", "1O 1O 1O A 2 ", 0, 0},
        {"AH KD 4C 4S 4H", 304, "Trip 4 's", "4 4 4 A K ", 0, 0},
        {"9D 8C 7H 6S 2D", 9, "9 High", "9 8 7 6 2 ", 4, 0},
        // Four in a run under an ace draw at one end only.
        {"AD KC QH JS 2D", 14, "A High", "A K Q J 2 ", 0, 0},
        {"AD 8C 7H 6S 5D", 14, "A High", "A 8 7 6 5 ", 4, 0},
        {"AH 9H 6H 2H KC", 14, "A High", "A K 9 6 2 ", 0, 4},
    };
    for (const Case& c : cases) {
        // Rows 5 and 6 are dealt but not valued.
        Evaluation e = evaluateHand(column(std::string(c.hand) + " AC AS"), {});
        EXPECT_EQ(e.value, c.value) << c.hand;
        EXPECT_EQ(e.name, c.name) << c.hand;
        // Eight rows are read. Only five are ever filled, so the last three must show as empty
        // even though two more aces were in the column.
        EXPECT_EQ(ranks(e.cards, 0, 8), std::string(c.arranged) + "- - - ") << c.hand;
        EXPECT_EQ(e.straightDraw, c.straight) << c.hand;
        EXPECT_EQ(e.flushDraw, c.flush) << c.hand;
    }
}

// The cards sort to A K Q 5 5, and the fives are then swapped to the front. Value and card have to
// move together, or the sort values would still begin with 14. The call also goes through keep, so
// it checks the copy into column 3.
TEST(SevenEvaluateHand, APairsValuesMoveWithItsCards) {
    Scoring sc;
    evaluateHand(sc, 3, column("AS 5H 5C KD QH"), {});
    EXPECT_EQ(sc.showingValue[3], 105);
    EXPECT_EQ(sc.sortValue, (std::array<std::int16_t, 8>{5, 5, 14, 13, 12, 0, 0, 0}));
    EXPECT_EQ(ranks(sc.workCards[3], 0, 5), "5 5 A K Q ");
}

// Folding gives 0 and an uncontested hand before the last card gives 1, whatever the cards are.
// The last two cases each lack one half of the uncontested condition, so the royal flush is valued
// normally.
TEST(SevenEvaluateHand, AFoldedSeatAndAHandWonUncontestedBeforeTheLastCard) {
    struct Case {
        HandFacts facts;
        int value;
        const char* name;
        int flags;  // as they stood before: 4
    };
    const Case cases[] = {
        {{.folded = true, .uncontestedSeat = -1, .beforeLastCard = true}, 0, "Folded", 4},
        {{.folded = true, .uncontestedSeat = 2, .beforeLastCard = false}, 0, "Folded", 4},
        {{.folded = false, .uncontestedSeat = 2, .beforeLastCard = true}, 1, "Too good!", 4},
        {{.folded = false, .uncontestedSeat = 2, .beforeLastCard = false}, 999, "Royal Flush", 1},
        {{.folded = false, .uncontestedSeat = -1, .beforeLastCard = true}, 999, "Royal Flush", 1},
    };
    // The royal flush fills rows 0-4, so the five-card call and the search over seven must give
    // the same answer.
    const SeatColumn royal = column("TD JD QD KD AD 2C 3H");
    for (const Case& c : cases) {
        Scoring five, seven;
        // The royal flush would write 1 and a reset would write 0, so a 4 at the end proves that
        // the flags were not touched.
        five.straightDraw = five.flushDraw = seven.straightDraw = seven.flushDraw = 4;
        evaluateHand(five, 1, royal, c.facts);
        bestFiveOfSeven(seven, 1, royal, c.facts);
        for (const Scoring* sc : {&five, &seven}) {
            EXPECT_EQ(sc->showingValue[1], c.value) << c.name;
            EXPECT_EQ(sc->showingName[1], c.name) << c.name;
            EXPECT_EQ(sc->straightDraw, c.flags) << c.name;
            EXPECT_EQ(sc->flushDraw, c.flags) << c.name;
        }
    }
}

// Rows 0..count-1 sorted by value, highest first, equal values as dealt.
SeatColumn stableSorted(const SeatColumn& dealt, std::size_t count) {
    SeatColumn sorted{};
    std::copy_n(dealt.begin(), count, sorted.begin());
    std::stable_sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(count),
                     [](const TextCard& a, const TextCard& b) { return a.value > b.value; });
    return sorted;
}

// The evaluation of the first set that reaches the highest value of all the sets.
Evaluation firstOfTheBest(const SeatColumn& sorted, std::span<const ega::seven::FiveSet> sets) {
    std::vector<Evaluation> tried;
    for (const auto& set : sets) {
        SeatColumn five{};
        // A set lists rows of the sorted cards, not of the deal, so the caller has to sort first.
        for (std::size_t k = 0; k < 5; ++k)
            five[k] = sorted[set[k]];
        tried.push_back(evaluateHand(five, {}));
    }
    // max_element returns the first of equal maxima. That decides the outcome often, since values
    // ignore the side cards: two sets with the same pair both score 108 for eights.
    return *std::ranges::max_element(tried, {}, &Evaluation::value);
}

TEST(SevenBestFive, IsTheFirstOfTheBestSetsOfTheSortedCards) {
    std::vector<TextCard> deck;
    for (char suit : std::string("HDCS"))
        for (char rank : std::string("23456789TJQKA"))
            deck.push_back(test::card(std::string{rank, suit}));
    // The fixed seed gives the same random numbers on each run, so a failing hand can be produced
    // again.
    std::mt19937 random(31);
    for (int hand = 0; hand < 3000; ++hand) {
        // Shuffling the whole deck and taking its first seven cards rules out duplicates within a
        // hand.
        std::shuffle(deck.begin(), deck.end(), random);
        SeatColumn dealt{};
        std::copy_n(deck.begin(), 7, dealt.begin());
        const std::string cards = ranks(dealt, 0, 7);

        Evaluation want = firstOfTheBest(stableSorted(dealt, 7), ega::seven::BestFiveOrder);
        Evaluation got = bestFiveOfSeven(dealt, {});
        // A wrong value ends the test at once, while the checks below it carry on and report each
        // difference for the same hand.
        ASSERT_EQ(got.value, want.value) << cards;
        EXPECT_EQ(got.name, want.name) << cards;
        // Equal value and name do not prove the same choice: two sets can share a pair and differ
        // in the side cards, and only the cards tell them apart.
        EXPECT_EQ(got.cards, want.cards) << cards;
        EXPECT_EQ(got.straightDraw, want.straightDraw) << cards;
        EXPECT_EQ(got.flushDraw, want.flushDraw) << cards;

        // Six cards: the seventh is dealt but does not count yet.
        Evaluation six = firstOfTheBest(stableSorted(dealt, 6), ega::seven::BestFiveOfSix);
        Scoring sc;
        evaluateCurrentHand(sc, 2, dealt, 5, {});
        ASSERT_EQ(sc.showingValue[2], six.value) << cards;
        EXPECT_EQ(sc.showingName[2], six.name) << cards;
        // keep copies rows 0-6 only, so the comparison stops there and leaves out row 7.
        EXPECT_TRUE(std::equal(six.cards.begin(), six.cards.begin() + 7, sc.workCards[2].begin()))
            << cards;
        EXPECT_EQ(sc.straightDraw, six.straightDraw) << cards;
        EXPECT_EQ(sc.flushDraw, six.flushDraw) << cards;
    }
}

// Streets 2 to 6 stand for three to seven cards, so the cases pass through each branch of
// evaluateCurrentHand: the short hands, exactly five cards, the best of six and the best of seven.
TEST(SevenEvaluateCurrentHand, ValuesTheCardsDealtSoFar) {
    struct Case {
        const char* dealt;
        int street;
        int value;
        const char* name;
        int straight, flush;
    };
    const Case cases[] = {
        {"7H 6D 5C", 2, 7, "Possible straight", 1, 0},
        {"8H 7H 6H", 2, 8, "Possible straight", 1, 0},
        {"KH 2H 7H", 2, 13, "Possible flush", 0, 1},
        {"7H 7D 7C", 2, 307, "Trip 7 's", 0, 0},
        {"4D 9C 9H", 2, 109, "Pair 9 's", 0, 0},
        {"9D 4C 4H", 2, 104, "Pair 4 's", 0, 0},
        {"AD 2C 3H", 2, 14, "A High", 0, 0},
        {"9D 9C 9H 9S", 3, 709, "Four 9 's", 0, 0},
        {"TH JH KH QH", 3, 13, "Possible straight", 1, 0},
        {"AH 9H 5H 2H", 3, 14, "Possible flush", 0, 1},
        {"2D 7C 7H 7S", 3, 307, "Trip 7 's", 0, 0},
        {"KD 5C KH 5H", 3, 213, "2 Pair", 0, 0},
        {"AC 6D 2S 6H", 3, 106, "Pair 6 's", 0, 0},
        {"9D 8C 7H 5S", 3, 9, "9 High", 0, 0},
        {"9D 8C 7H 6S 2D", 4, 9, "9 High", 4, 0},
        {"KD 9C 8H 7S 6D 5C", 5, 409, "9 High straight", 1, 0},
        // The run K Q J T tried first is not the set that names the hand.
        {"3D KC QH 3S JD TC", 5, 103, "Pair 3 's", 0, 0},
        {"AH 3C KH QH 9D JH TH", 6, 999, "Royal Flush", 1, 1},
    };
    for (const Case& c : cases) {
        // What is dealt after the street does not count yet.
        SeatColumn dealt = column(c.dealt);
        // An ace in the later rows would change most results if it were read: 9 8 7 5 on street 3
        // would become ace high.
        for (auto row = static_cast<std::size_t>(c.street) + 1; row < dealt.size(); ++row)
            dealt[row] = test::card("AS");
        Scoring sc;
        // Starting from 1 makes an expected 0 prove that the flags were cleared and not merely
        // left unset.
        sc.straightDraw = sc.flushDraw = 1;
        evaluateCurrentHand(sc, 4, dealt, c.street, {});
        EXPECT_EQ(sc.showingValue[4], c.value) << c.dealt;
        EXPECT_EQ(sc.showingName[4], c.name) << c.dealt;
        // The flags belong to the winning five. K Q J 10 3 alone would give a 4 but scores only
        // 13, so the pair of threes wins with 103 and its own flag of 0.
        EXPECT_EQ(sc.straightDraw, c.straight) << c.dealt;
        EXPECT_EQ(sc.flushDraw, c.flush) << c.dealt;
    }
}

TEST(SevenShowing, ValuesOnlyTheUpCardsOfRowsTwoToFive) {
    struct Case {
        int scorer;
        const char* dealt;
        int value;
        const char* name;
        const char* sorted;
        int straight, flush;
    };
    // The aces dealt down in rows 0, 1 and 6 never count.
    const Case cases[] = {
        {1, "AC AD TD - - - AS", 10, "1O", "1O ", 0, 0},
        {2, "AC AD 8D 9C - - AS", 9, "9", "9 8 ", 1, 0},
        {2, "AC AD 8D 6D - - AS", 8, "8", "8 6 ", 0, 1},
        {2, "AC AD KD KC - - AS", 113, "Pair K 's", "K K ", 0, 0},
        // Scored just before the street's card arrives.
        {2, "AC AD 5H - - - AS", 5, "5", "5 - ", 0, 0},
        {3, "AC AD 7H 9H 8H - AS", 9, "9", "9 8 7 ", 1, 1},
        {3, "AC AD 5D 5C 5H - AS", 305, "Trip 5 's", "5 5 5 ", 0, 0},
        {3, "AC AD 4D JC 4H - AS", 104, "Pair 4 's", "J 4 4 ", 0, 0},
        {4, "AC AD 8D 8C 8H 8S AS", 708, "Four 8 's", "8 8 8 8 ", 0, 0},
        {4, "AC AD KD 5C 5H KS AS", 213, "2 Pair - K 's and 5 's", "K K 5 5 ", 0, 0},
        {4, "AC AD 2S 9C 9H 9D AS", 309, "Trip 9 's", "9 9 9 2 ", 0, 0},
        {4, "AC AD AH 4C 4H 4D AS", 304, "Trip 4 's", "A 4 4 4 ", 0, 0},
        {4, "AC AD JD 7C 7H 3S AS", 107, "Pair 7 's", "J 7 7 3 ", 0, 0},
        {4, "AC AD KD 9C 3H 3S AS", 103, "Pair 3 's", "K 9 3 3 ", 0, 0},
        {4, "AC AD TD 9C 8H 7S AS", 10, "1O", "1O 9 8 7 ", 1, 0},
        {4, "AC AD KH 9H 5H 2H AS", 13, "K", "K 9 5 2 ", 0, 1},
    };
    using Scorer = void (*)(Scoring&, std::size_t, const SeatColumn&);
    // The order matters, because a case's scorer number less one is the index here. The same
    // number also tells how many sorted rows to read from row 2.
    const Scorer scorers[] = {evaluateShowing1, evaluateShowing2, evaluateShowing3,
                              evaluateShowing4};
    for (const Case& c : cases) {
        // A fresh Scoring for each case is needed, since these scorers never clear a flag and one
        // case would leak into the next.
        Scoring sc;
        scorers[c.scorer - 1](sc, 3, column(c.dealt));
        EXPECT_EQ(sc.showingValue[3], c.value) << c.dealt;
        EXPECT_EQ(sc.showingName[3], c.name) << c.dealt;
        EXPECT_EQ(ranks(sc.workCards[3], 2, static_cast<std::size_t>(c.scorer)), c.sorted)
            << c.dealt;
        // Both flags can rise together here: 9 8 7 of hearts expects 1 and 1, while the same kind
        // of run among a seat's own three cards leaves the flush flag at 0.
        EXPECT_EQ(sc.straightDraw, c.straight) << c.dealt;
        EXPECT_EQ(sc.flushDraw, c.flush) << c.dealt;
    }
}

TEST(SevenShowing, TheScorersOnlyRaiseTheFlagsAndTheOwnHandClearsThem) {
    Scoring sc;
    // Two diamonds raise the flush flag for seat 1. K 9 5 2 in four suits then raises nothing for
    // seat 2, so the 1 found afterwards can only be the old one.
    evaluateShowing2(sc, 1, column("AC AD 8D 6D"));
    evaluateShowing4(sc, 2, column("AC AD KS 9C 5H 2D"));
    EXPECT_EQ(sc.flushDraw, 1) << "still set from the seat before";
    // 9 8 7 in mixed suits adds the straight flag to the flush flag still standing, which makes
    // the sum 2.
    evaluateShowing3(sc, 2, column("AC AD 7H 9S 8H"));
    EXPECT_EQ(sc.straightDraw + sc.flushDraw, 2);
    // A 7 2 in three suits is neither a run nor a flush, so after clearing nothing raises a flag
    // again.
    evaluateCurrentHand(sc, 2, column("AC 2D 7H"), 2, {});
    EXPECT_EQ(sc.straightDraw + sc.flushDraw, 0);
}

// The two aces and the queen are the down cards and must stay out on every street. If row 6 were
// copied on street 6, the queen would lead with 12 instead of the jack with 11.
TEST(SevenShowing, SortUpCardsSortsTheUpCardsDealtByTheStreet) {
    const SeatColumn dealt = column("AC AH 4D JC 9H 2S QS");
    struct Case {
        int street;
        const char* sorted;  // rows 2-6
        std::array<std::int16_t, 8> values;
    };
    const Case cases[] = {
        {2, "4 - - - - ", {0, 0, 4, 0, 0, 0, 0, 0}},
        {4, "J 9 4 - - ", {0, 0, 11, 9, 4, 0, 0, 0}},
        // The last card is dealt down.
        {6, "J 9 4 2 - ", {0, 0, 11, 9, 4, 2, 0, 0}},
    };
    for (const Case& c : cases) {
        Scoring sc;
        sortUpCards(sc, 0, dealt, c.street);
        EXPECT_EQ(ranks(sc.workCards[0], 2, 5), c.sorted) << "street " << c.street;
        // Rows 0 and 1 of the values must be 0: they are cleared and then never filled, as sorting
        // begins at row 2.
        EXPECT_EQ(sc.sortValue, c.values) << "street " << c.street;
    }
}

}  // namespace
}  // namespace text::seven
