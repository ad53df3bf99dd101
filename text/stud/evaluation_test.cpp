/*
 * Checks the three scorers with hands written as text, comparing value, name and card order with
 * tables of expected results. Most tests build a new Scoring for each case, so draw flags, work
 * arrays and the fold winner cannot carry over. The last test does the opposite and keeps one
 * Scoring through several seats, because what carries over is its subject.
 */
#include "text/stud/evaluation.h"

#include <gtest/gtest.h>

#include "text/stud/test_cards.h"

namespace text::stud {
namespace {

using test::cards;
using test::ranks;

// Scores the up cards written in TEXT, as many as it names.
void showing(Scoring& sc, int seat, const std::string& text) {
    // The cards are held in a local because the span passed on only points at them. Cutting it to
    // the count matters, as the scorer picks its rules by the number of cards.
    const auto up = cards(text);
    evaluateShowing(sc, seat, std::span(up).first(test::count(text)));
}

// Each hand is given out of order, and the results show two arrangements: the one for display and
// the one left in the work arrays. They differ for the low-ace straights, the full house with its
// three below the pair, and the four under a higher card.
TEST(StudEvaluation, FiveCardsAreNamedValuedAndArrangedForTheTieBreak) {
    struct Case {
        const char* hand;
        int value;
        const char* name;
        const char* shown;
        const char* workValues;
    };
    const Case cases[] = {
        {"AH 5C 4D 3S 2H", 405, "Nickel high straight", "5 4 3 2 A ", "14 5 4 3 2 "},
        {"2S AS 3S 5S 4S", 805, "Nickel high straight flush", "5 4 3 2 A ", "14 5 4 3 2 "},
        {"TH JH QH KH AH", 999, "Royal Flush", "A K Q J 1O ", "14 13 12 11 10 "},
        {"9C TC JC QC KC", 813, "K High Straight Flush ", "K Q J 1O 9 ", "13 12 11 10 9 "},
        {"5D 9S 6H 7C 8C", 409, "9 High straight", "9 8 7 6 5 ", "9 8 7 6 5 "},
        {"2D 9D JD 4D AD", 514, "A High flush", "A J 9 4 2 ", "14 11 9 4 2 "},
        {"7S KH 7D KC 7C", 607, "7 's and K 's full", "7 7 7 K K ", "13 13 7 7 7 "},
        {"AS 5H 5C KD QH", 105, "Pair 5 's", "5 5 A K Q ", "5 5 14 13 12 "},
        {"3H 9C 3S 9D KH", 209, "2 Pair - 9 's and 3 's", "9 9 3 3 K ", "9 9 3 3 13 "},
        {"QH 4C 9S 4D 9H", 209, "2 Pair - 9 's and 4 's", "9 9 4 4 Q ", "9 9 4 4 12 "},
        {"6C 8D 8S AH 8H", 308, "Trip 8 's", "8 8 8 A 6 ", "8 8 8 14 6 "},
        {"2C 2D 2S AH KH", 302, "Trip 2 's", "2 2 2 A K ", "2 2 2 14 13 "},
        {"TS TD 4C 9H 2H", 110, "Pair 1O 's", "1O 1O 9 4 2 ", "10 10 9 4 2 "},
        {"QS 8D 4C 9H 2H", 12, "Q High", "Q 9 8 4 2 ", "12 9 8 4 2 "},
        // The first group found decides: the four before the full house, the three before
        // the pair.
        {"8C KS 8D 8S 8H", 708, " Four 8 's", "8 8 8 8 K ", "13 8 8 8 8 "},
        {"KC 7S KD 7H KH", 613, "K 's and 7 's full", "K K K 7 7 ", "13 13 13 7 7 "},
    };
    for (const Case& c : cases) {
        Scoring sc;
        const auto hand = cards(c.hand);
        // Card round 4 with nobody folded keeps both early returns out of the way, so the cards
        // alone decide.
        evaluateHand(sc, 2, hand, 4, false);
        EXPECT_EQ(sc.showingValue[2], c.value) << c.hand;
        EXPECT_EQ(sc.showingName[2], c.name) << c.hand;
        EXPECT_EQ(ranks(sc.sortedUpCards[2], 0, 5), c.shown) << c.hand;
        // Only the five real places are joined; the sixth work value is left out of the
        // comparison.
        std::string values;
        for (int i = 0; i < 5; ++i)
            values += std::to_string(sc.workValues[static_cast<std::size_t>(i)]) + " ";
        EXPECT_EQ(values, c.workValues) << c.hand;
    }
}

TEST(StudEvaluation, AFoldedSeatAndAWinByFoldsBeforeTheLastCard) {
    struct Case {
        bool folded;
        int foldWinner, cardRound, value;
        const char* name;
    };
    // The same pair of kings is used throughout, so only the state makes the difference. With seat
    // 3 as fold winner, round 3 gives 1 and round 4 gives the ordinary 113.
    for (Case c : {Case{true, -1, 4, 0, "Folded"}, Case{false, 3, 3, 1, "Too good!"},
                   Case{false, 3, 4, 113, "Pair K 's"}}) {
        Scoring sc;
        sc.foldWinner = static_cast<std::int16_t>(c.foldWinner);
        evaluateHand(sc, 1, cards("KS KD 4C 9H 2H"), c.cardRound, c.folded);
        EXPECT_EQ(sc.showingValue[1], c.value) << c.name;
        EXPECT_EQ(sc.showingName[1], c.name);
    }
}

TEST(StudEvaluation, TheOwnHandSoFarCountsTheHoleCard) {
    struct Case {
        const char* hand;
        int cardRound, value;
        const char* name;
        int straight, flush;
    };
    // The two draws expect 10, their high card, and one flag each. Two pair expects the bare name
    // "2 Pair", where the other scorers also name both ranks.
    const Case cases[] = {
        {"QD 9S", 1, 12, "Q High", 0, 0},
        {"9D 9S", 1, 109, "Pair 9 's", 0, 0},
        {"4S JD 4H", 2, 104, "Pair 4 's", 0, 0},
        {"JS JD JH", 2, 311, "Trip J 's", 0, 0},
        {"8C 8D 8S 8H", 3, 708, "Four 8 's", 0, 0},
        {"7H 8H 9H TH", 3, 10, "Possible straight", 1, 0},
        {"2H 8H 9H TH", 3, 10, "Possible flush", 0, 1},
        {"5C 5D 3S 5H", 3, 305, "Trip 5 's", 0, 0},
        {"KC 5D KS 5H", 3, 213, "2 Pair", 0, 0},
        {"AC 6D 2S 6H", 3, 106, "Pair 6 's", 0, 0},
        {"AC 6D 2S 7H", 3, 14, "A High", 0, 0},
    };
    for (const Case& c : cases) {
        Scoring sc;
        // Both flags start set, so the zeros expected in most cases prove that the scorer clears
        // them itself.
        sc.straightDraw = 1;
        sc.flushDraw = 1;
        evaluateCurrentHand(sc, 0, cards(c.hand), c.cardRound, false);
        EXPECT_EQ(sc.showingValue[0], c.value) << c.hand;
        EXPECT_EQ(sc.showingName[0], c.name) << c.hand;
        EXPECT_EQ(sc.straightDraw, c.straight) << c.hand;
        EXPECT_EQ(sc.flushDraw, c.flush) << c.hand;
    }
}

TEST(StudEvaluation, TheShowingScorersReadTheUpCardsOnly) {
    struct Case {
        const char* up;
        int value;
        const char* name;
        const char* sorted;
    };
    // The sorted column stays in plain rank order: a pair of threes under a queen remains Q 3 3,
    // as the showing scorer never moves a group to the front.
    const Case cases[] = {
        {"TS", 10, "1O", "1O "},
        {"5S KD", 13, "K", "K 5 "},
        {"KS KD", 113, "Pair K 's", "K K "},
        {"3S QD 3H", 103, "Pair 3 's", "Q 3 3 "},
        {"7S 7D 7H", 307, "Trip 7 's", "7 7 7 "},
        {"KS 5D KH 5C", 213, "2 Pair - K 's and 5 's", "K K 5 5 "},
        {"9S 2D 9H 9C", 309, "Trip 9 's", "9 9 9 2 "},
        {"AS 4D 4H 4C", 304, "Trip 4 's", "A 4 4 4 "},
        {"AS 4D 6H 6C", 106, "Pair 6 's", "A 6 6 4 "},
        {"8S 8D 8H 8C", 708, "Four 8 's", "8 8 8 8 "},
        // A place not dealt yet sorts last and never pairs.
        {"AS -", 14, "A", "A - "},
    };
    for (const Case& c : cases) {
        Scoring sc;
        showing(sc, 4, c.up);
        const std::size_t n = test::count(c.up);
        EXPECT_EQ(sc.showingValue[4], c.value) << c.up;
        EXPECT_EQ(sc.showingName[4], c.name) << c.up;
        // Reading starts at place 1, since the showing scorer leaves place 0 to the hole card.
        EXPECT_EQ(ranks(sc.sortedUpCards[4], 1, n), c.sorted) << c.up;
    }
}

TEST(StudEvaluation, TheShowingScorersOnlyEverSetTheDrawFlags) {
    Scoring sc;
    // 9 and 8 are neighbours of different suits, so only the straight flag goes up.
    showing(sc, 1, "9S 8D");
    EXPECT_EQ(sc.straightDraw, 1);
    EXPECT_EQ(sc.flushDraw, 0);
    // 2 and K share a suit without being in sequence. This sets the flush flag and leaves the
    // other as seat 1 set it.
    showing(sc, 2, "2H KH");
    EXPECT_EQ(sc.straightDraw, 1) << "still set from the seat before";
    EXPECT_EQ(sc.flushDraw, 1);
    // These three cards are neither in sequence nor of one suit, so a sum of 2 can only come from
    // the two seats before.
    showing(sc, 3, "2C 7D 9S");
    EXPECT_EQ(sc.straightDraw + sc.flushDraw, 2);
    // The same cards through the own-hand scorer bring both flags back to 0, as it clears them
    // before scoring.
    evaluateCurrentHand(sc, 3, cards("2C 7D 9S"), 2, false);
    EXPECT_EQ(sc.straightDraw + sc.flushDraw, 0);
}

}  // namespace
}  // namespace text::stud
