/*
 * Checks the hold 'em scorer against tables of dealt cards with the value, name and draw marks
 * expected for them. Board cases go through checkBoard, which surrounds the cards with aces and
 * hands the column to scoreFlop or scoreTurn. The other two tests call evaluateCurrentHand for one
 * seat, first with default facts and then with facts about folding and an uncontested win. Each
 * case starts from a fresh Scoring, so no result carries over to the next.
 */
#include "text/holdem/scoring.h"

#include <gtest/gtest.h>

#include "text/seven/evaluation_test_columns.h"

namespace text::holdem {
namespace {

using seven::test::column;
using seven::test::ranks;

// Values put the kind of hand in the hundreds and the rank below it: 113 is a pair (100) of kings
// (13), 312 is three queens, 708 is four eights, and a bare 13 is a king high. In names a ten is
// spelled with the digit 1 and the letter O.
struct BoardCase {
    const char* board;  // rows 2 up
    int value;
    const char* name;
    int straight, flush;
};

// The rows around the board cards hold aces that must not count.
void checkBoard(void (*scorer)(Scoring&, const SeatColumn&), const BoardCase& c) {
    Scoring sc;
    // Marks a neighbouring column and gives both draw fields a stale 9, so a scorer that skips
    // writing a 0 fails.
    sc.showingValue[2] = 77;
    sc.straightDraw = sc.flushDraw = 9;
    std::string text = std::string("AS AC ") + c.board;
    // A flop is one card shorter than a turn, so it takes one more ace behind it; both columns end
    // up seven cards long.
    if (scorer == scoreFlop) text += " AD";
    scorer(sc, column(text + " AH"));
    EXPECT_EQ(sc.showingValue[BoardColumn], c.value) << c.board;
    EXPECT_EQ(sc.showingName[BoardColumn], c.name) << c.board;
    EXPECT_EQ(sc.straightDraw, c.straight) << c.board;
    EXPECT_EQ(sc.flushDraw, c.flush) << c.board;
    EXPECT_EQ(sc.showingValue[2], 77) << "only the board column is written";
}

TEST(HoldemBoard, TheFlopIsValuedByItsThreeCards) {
    const BoardCase cases[] = {
        {"KH 9C KD", 113, "Pair K 's", 0, 0},
        {"9D KC 7S", 13, "K", 0, 0},
        {"7S KC 9D", 13, "K", 0, 0},
        {"8H 7C 9D", 9, "9", 1, 0},
        {"2H 9H 5H", 9, "9", 0, 1},
        // The ace counts high only.
        {"AH 2C 3D", 14, "A", 0, 0},
        {"QH QC QD", 312, "Trip Q 's", 0, 0},
        {"9H 5C 5D", 105, "Pair 5 's", 0, 0},
        {"TH 3C TD", 110, "Pair 1O 's", 0, 0},
    };
    for (const BoardCase& c : cases)
        checkBoard(scoreFlop, c);
}

// In these cases four cards in a run or of one suit put 4 in the draw field, where three on the
// flop put 1.
TEST(HoldemBoard, TheTurnIsValuedByItsFourCards) {
    const BoardCase cases[] = {
        {"JH 4C JD 4S", 211, "2 Pair - J 's and 4 's", 0, 0},
        {"9H 8C 7D 6S", 9, "9", 4, 0},
        {"KS 9S 4S 2S", 13, "K", 0, 4},
        {"8H 8C 8D 8S", 708, "Four 8 's", 0, 0},
        {"KH KC 2D KS", 313, "Trip K 's", 0, 0},
        {"2H KC 2D 2S", 302, "Trip 2 's", 0, 0},
        {"AH KC KD 4S", 113, "Pair K 's", 0, 0},
        {"AH QC 4D 4S", 104, "Pair 4 's", 0, 0},
        {"AH AC 9D 3S", 114, "Pair A 's", 0, 0},
        {"TH 9C 6D 2S", 10, "1O", 0, 0},
    };
    for (const BoardCase& c : cases)
        checkBoard(scoreTurn, c);
}

// The hole value comes from the first two cards alone: 3C 4D gives 4 even though the board makes
// the whole hand a pair of threes worth 103.
TEST(HoldemCurrentHand, TheHoleCardsWithTheBoardSoFar) {
    struct Case {
        const char* dealt;
        int cardRound;
        int value;
        const char* name;
        int straight, flush, hole;
        const char* arranged;  // "": not looked at
    };
    const Case cases[] = {
        {"7H 8D", 1, 8, "8 High", 1, 0, 8, ""},
        {"QH QD", 1, 112, "Pair Q 's", 0, 0, 112, ""},
        {"AS KS", 1, 14, "A High", 1, 1, 14, ""},
        {"9H 9S", 1, 109, "Pair 9 's", 0, 0, 109, ""},
        {"2C 9D", 1, 9, "9 High", 0, 0, 9, ""},
        {"TC TD", 1, 110, "Pair 1O 's", 0, 0, 110, ""},
        {"9H 5C 9S 9D 5H", 4, 609, "9 's and 5 's full", 0, 0, 9, "9 9 9 5 5 "},
        {"AH 2H 9H 5H KC", 4, 14, "A High", 0, 4, 14, "A K 9 5 2 "},
        // The five chosen hold four spades; the suit count then stands at 1 after the two of
        // hearts and at exactly 4 after the seven of spades.
        {"2H 7S KS 9S 4S JH", 5, 13, "K High", 0, 1, 7, "K 9 7 4 2 "},
        // Four of one suit add three each and never stand at 4.
        {"KS 9S 2H 4S 7S JD", 5, 13, "K High", 0, 4, 13, "K 9 7 4 2 "},
        // The fives are taken as dealt: the first with the pair plays the four, not the queen.
        {"3C 4D 3S AH KD QC", 5, 103, "Pair 3 's", 0, 1, 4, "3 3 A K 4 "},
        {"AH 3C KH QH 9D JH TH", 6, 999, "Royal Flush", 1, 1, 14, "A K Q J 1O "},
    };
    for (const Case& c : cases) {
        // What is dealt after the round does not count yet.
        SeatColumn dealt = column(c.dealt);
        // Overwrites the later rows with aces: if one were read, 7H 8D in round 1 could not stay
        // at 8 High.
        for (auto row = static_cast<std::size_t>(c.cardRound) + 1; row < dealt.size(); ++row)
            dealt[row] = seven::test::card("AD");
        Scoring sc;
        sc.straightDraw = sc.flushDraw = 9;
        evaluateCurrentHand(sc, 3, dealt, c.cardRound, {});
        EXPECT_EQ(sc.showingValue[3], c.value) << c.dealt;
        EXPECT_EQ(sc.showingName[3], c.name) << c.dealt;
        EXPECT_EQ(sc.straightDraw, c.straight) << c.dealt;
        EXPECT_EQ(sc.flushDraw, c.flush) << c.dealt;
        EXPECT_EQ(sc.holeValue, c.hole) << c.dealt;
        if (*c.arranged) {
            EXPECT_EQ(ranks(sc.workCards[3], 0, 5), c.arranged) << c.dealt;
        }
    }
}

// Seat 1 is scored while the facts name seat 2 as the uncontested winner. Folded comes with value
// 0 and Too good! with 1; otherwise the pair of kings counts as 113.
TEST(HoldemCurrentHand, TooGoodOnlyBeforeTheRiverOnceTheHandIsWonUncontested) {
    struct Case {
        int cardRound;
        HandFacts facts;
        int value;
        const char* name;
    };
    const Case cases[] = {
        {4, {.folded = false, .uncontestedSeat = 2, .beforeLastCard = true}, 1, "Too good!"},
        {5, {.folded = false, .uncontestedSeat = 2, .beforeLastCard = true}, 1, "Too good!"},
        {6, {.folded = false, .uncontestedSeat = 2, .beforeLastCard = false}, 113, "Pair K 's"},
        // Nobody won uncontested: a real showdown, however early.
        {4, {.folded = false, .uncontestedSeat = -1, .beforeLastCard = true}, 113, "Pair K 's"},
        {6, {.folded = true, .uncontestedSeat = 2, .beforeLastCard = false}, 0, "Folded"},
    };
    const SeatColumn dealt = column("KH KS 9C 5D 2H 7C 3S");
    for (const Case& c : cases) {
        Scoring sc;
        evaluateCurrentHand(sc, 1, dealt, c.cardRound, c.facts);
        EXPECT_EQ(sc.showingValue[1], c.value) << c.name << " at " << c.cardRound;
        EXPECT_EQ(sc.showingName[1], c.name) << c.name << " at " << c.cardRound;
    }
}

}  // namespace
}  // namespace text::holdem
