/*
 * Runs hold 'em's scorers over tables of short text deals and compares the results with
 * hand-written expectations. A deal's text becomes a column, the scorer under test reads it, and
 * small helpers turn cards, ranks and suits into forms the tables can hold. The flop and turn
 * boards share one comparison, while the river board and the two-card hand have loops of their
 * own. From the flop on, a seat's scoring is compared with seven-card stud's result for the same
 * column, so those tables list just the hole-card value. Failure messages carry the dealt text,
 * which tells the cases of a table apart.
 */
#include "ega/holdem/scoring.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "ega/seven/test_columns.h"
#include "ega/stud/test_cards.h"

namespace ega::holdem {
namespace {

using seven::testing::column;
using stud::Card;

// All eight rows, "-" for an empty one, so that the rows a scorer fills show.
std::string rows(const SevenCards& cards) {
    // The blank goes in front of a card once text has something in it, so the result has no
    // leading or trailing blank and can be compared as a whole string.
    std::string text;
    for (const Card& card : cards)
        text += (text.empty() ? "" : " ") + stud::testing::shortText(card);
    return text;
}

// An empty rank becomes "-", so the texts keep their row positions: a flop of jack, ten and nine
// gives "- - J 10 9 - - -", in step with what rows() gives for the cards.
std::string ranks(const Scoring& s) {
    std::string text;
    for (std::string_view rank : s.rankTexts)
        text += (text.empty() ? "" : " ") + (rank.empty() ? std::string("-") : std::string(rank));
    return text;
}

// Builds the two of the wanted suit and asks it for its suit, so the table can say 'h' without
// knowing which character Card stores. '-' gives 0, the value expected when no suit is kept.
char glyph(char letter) {
    return letter == '-' ? 0 : Card(stud::testing::cardText(std::string{'2', letter})).suit();
}

// Sets the round and leaves the other fields at their defaults. The result is hold 'em's
// HandState, so an unqualified call below picks hold 'em's scorer.
HandState afterRound(std::int16_t cardRound) {
    HandState state;
    state.cardRound = cardRound;
    return state;
}

// The value carries the hand's class in its hundreds: 11 is jack high, 105 a pair of fives, 213
// two pairs led by kings, 309 three nines and 707 four sevens. A marked straight or flush is 1 in
// the flop table and 4 in the turn table.
struct BoardCase {
    const char* dealt;
    int value;
    const char* label;
    const char* arranged;
    const char* ranks;
    int straight, flush;
};

// EXPECT rather than ASSERT lets the remaining fields be checked after one differs, so a single
// run shows all that is wrong with a case.
void expectBoard(const Scoring& s, const BoardCase& c) {
    EXPECT_EQ(s.seatValue, c.value) << c.dealt;
    EXPECT_EQ(s.seatLabel, c.label) << c.dealt;
    EXPECT_EQ(rows(s.arrangedCards), c.arranged) << c.dealt;
    EXPECT_EQ(ranks(s), c.ranks) << c.dealt;
    EXPECT_EQ(s.straightFlag, c.straight) << c.dealt;
    EXPECT_EQ(s.flushFlag, c.flush) << c.dealt;
}

// The first three cases deal the same jack, ten and nine in different orders and must come out
// alike. Ace, three and two mark no straight, since the ace counts as 14 here, while ace, king and
// queen do.
TEST(HoldemFlopBoard, ValuesRowsTwoToFourSortedInPlace) {
    const BoardCase cases[] = {
        {"- - 9d Tc Jh", 11, "J", "- - Jh Tc 9d - - -", "- - J 10 9 - - -", 1, 0},
        {"- - Jh 9d Tc", 11, "J", "- - Jh Tc 9d - - -", "- - J 10 9 - - -", 1, 0},
        {"- - Tc Jh 9d", 11, "J", "- - Jh Tc 9d - - -", "- - J 10 9 - - -", 1, 0},
        // A seat's hole cards are not the board's.
        {"Ac Ad Tc Jh 9d", 11, "J", "- - Jh Tc 9d - - -", "- - J 10 9 - - -", 1, 0},
        {"- - Kh 7h 2h", 13, "K", "- - Kh 7h 2h - - -", "- - K 7 2 - - -", 0, 1},
        {"- - Qd Kd Ad", 14, "A", "- - Ad Kd Qd - - -", "- - A K Q - - -", 1, 1},
        {"- - Ad 2c 3h", 14, "A", "- - Ad 3h 2c - - -", "- - A 3 2 - - -", 0, 0},
        {"- - Td Tc Th", 310, "Trip 10's", "- - Td Tc Th - - -", "- - 10 10 10 - - -", 0, 0},
        // Equal values keep the order dealt, and a pair stays where sorting put it.
        {"- - 5h Kc 5d", 105, "Pair of 5's", "- - Kc 5h 5d - - -", "- - K 5 5 - - -", 0, 0},
        {"- - Qd 3c Qh", 112, "Pair of Q's", "- - Qd Qh 3c - - -", "- - Q Q 3 - - -", 0, 0},
    };
    for (const auto& c : cases)
        expectBoard(scoreFlopBoard(column(c.dealt)), c);
}

// Pairs and trips are tried with the odd card above and below them, because sorting by rank leaves
// 9 2 2 2 as it is and does not bring the trips forward. The two-pair label names both ranks
// though the value, 200 + 13, holds the higher one alone.
TEST(HoldemTurnBoard, ValuesRowsTwoToFiveAndMarksFourToAStraightOrFlush) {
    const BoardCase cases[] = {
        {"- - Kd 5c Kh 5s", 213, "2 Pair, K's and 5's", "- - Kd Kh 5c 5s - -", "- - K K 5 5 - -", 0,
         0},
        {"- - 5c Kd 5s Kh", 213, "2 Pair, K's and 5's", "- - Kd Kh 5c 5s - -", "- - K K 5 5 - -", 0,
         0},
        {"- - 7d 7c 7h 7s", 707, "Four 7's", "- - 7d 7c 7h 7s - -", "- - 7 7 7 7 - -", 0, 0},
        {"- - 9d 2c 9h 9s", 309, "Trip 9's", "- - 9d 9h 9s 2c - -", "- - 9 9 9 2 - -", 0, 0},
        {"- - 2d 9c 2h 2s", 302, "Trip 2's", "- - 9c 2d 2h 2s - -", "- - 9 2 2 2 - -", 0, 0},
        {"- - Kd 3c Kc 8s", 113, "Pair of K's", "- - Kd Kc 8s 3c - -", "- - K K 8 3 - -", 0, 0},
        {"- - Kd 8c 8h 3s", 108, "Pair of 8's", "- - Kd 8c 8h 3s - -", "- - K 8 8 3 - -", 0, 0},
        {"- - 3h Kd 8c 3s", 103, "Pair of 3's", "- - Kd 8c 3h 3s - -", "- - K 8 3 3 - -", 0, 0},
        {"- - 5h 8h 6h 7h", 8, "8", "- - 8h 7h 6h 5h - -", "- - 8 7 6 5 - -", 4, 4},
        {"- - Jd Tc 9h 8s", 11, "J", "- - Jd Tc 9h 8s - -", "- - J 10 9 8 - -", 4, 0},
        {"- - Jd 9d 8d 2d", 11, "J", "- - Jd 9d 8d 2d - -", "- - J 9 8 2 - -", 0, 4},
        // Three of four in a run or of one suit mark nothing.
        {"- - Jd Td 9d 2c", 11, "J", "- - Jd Td 9d 2c - -", "- - J 10 9 2 - -", 0, 0},
        {"- - Ah Kd 9c 5s", 14, "A", "- - Ah Kd 9c 5s - -", "- - A K 9 5 - -", 0, 0},
    };
    for (const auto& c : cases)
        expectBoard(scoreTurnBoard(column(c.dealt)), c);
}

// The odd card is placed first, second and last, so the suit must be found by counting and not
// read from a fixed row.
TEST(HoldemRiverBoard, FourOfTheFiveOfOneSuitKeepTheirSuitWhicheverFourTheyAre) {
    struct Case {
        const char* dealt;
        int value;
        const char* label;
        int flush;
        char fourSuit;
    };
    // A complete flush has flag 1 and four of a suit flag 4, both with the suit kept. Three of a
    // suit give 0 and no suit.
    const Case cases[] = {
        {"Ah 9h 6h 3h 2h", 514, "A High flush", 1, 'h'}, {"Kc 9h 6h 3h 2h", 13, "K High", 4, 'h'},
        {"9h Kc 6h 3h 2h", 13, "K High", 4, 'h'},        {"9s 6s 3s 2s Kc", 13, "K High", 4, 's'},
        {"9h 6h 3h 2c Kc", 13, "K High", 0, '-'},
    };
    for (const auto& c : cases) {
        Scoring s = evaluateHand(column(c.dealt));
        EXPECT_EQ(s.seatValue, c.value) << c.dealt;
        EXPECT_EQ(s.seatLabel, c.label) << c.dealt;
        EXPECT_EQ(s.flushFlag, c.flush) << c.dealt;
        EXPECT_EQ(s.fourSuit, glyph(c.fourSuit)) << c.dealt;
    }
}

// The connected test is a difference of one after sorting: 10 and 9 pass, but ace and two differ
// by 14 - 2 = 12 and do not. A pair of eights has holeHigh 100 + 8 = 108.
TEST(HoldemCurrentHand, BeforeTheFlopTheHoleCardsArePairedSuitedOrConnected) {
    struct Case {
        const char* dealt;
        int value;
        const char* label;
        const char* arranged;
        int straight, flush, holeHigh;
    };
    const Case cases[] = {
        {"Qh Jh", 12, "Q High", "Qh Jh - - - - - -", 1, 1, 12},
        {"Jh Qh", 12, "Q High", "Qh Jh - - - - - -", 1, 1, 12},
        {"8d 8c", 108, "Pair of 8's", "8d 8c - - - - - -", 0, 0, 108},
        {"Qh Js", 12, "Q High", "Qh Js - - - - - -", 1, 0, 12},
        {"Qh 9h", 12, "Q High", "Qh 9h - - - - - -", 0, 1, 12},
        {"2h Ah", 14, "A High", "Ah 2h - - - - - -", 0, 1, 14},
        {"9c Td", 10, "10 High", "Td 9c - - - - - -", 1, 0, 10},
        // Only the rows of the round count, whatever else the column holds.
        {"Jh Qh Th 9h 8h", 12, "Q High", "Qh Jh - - - - - -", 1, 1, 12},
    };
    for (const auto& c : cases) {
        CurrentHand hand = evaluateCurrentHand(column(c.dealt), afterRound(1));
        EXPECT_EQ(hand.scoring.seatValue, c.value) << c.dealt;
        EXPECT_EQ(hand.scoring.seatLabel, c.label) << c.dealt;
        EXPECT_EQ(rows(hand.scoring.arrangedCards), c.arranged) << c.dealt;
        EXPECT_EQ(hand.scoring.straightFlag, c.straight) << c.dealt;
        EXPECT_EQ(hand.scoring.flushFlag, c.flush) << c.dealt;
        EXPECT_EQ(hand.holeHigh, c.holeHigh) << c.dealt;
    }
}

// The tuple holds references into the Scoring, so it must not outlive it. Both tuples in the
// comparison below refer to locals that are still alive. A field added to Scoring is compared once
// it is listed here.
auto fields(const Scoring& s) {
    return std::tie(s.seatValue, s.seatLabel, s.arrangedCards, s.rankTexts, s.suitChars,
                    s.rankValues, s.straightFlag, s.flushFlag, s.fourSuit);
}

TEST(HoldemCurrentHand, FromTheFlopOnIsSevenCardStudsWithTheHoleCardsReadAsDealt) {
    struct Case {
        const char* dealt;
        std::int16_t cardRound;
        int holeHigh;
    };
    // In the case with sevens in the hole, holeHigh stays 107 although the board brings a pair of
    // aces.
    const Case cases[] = {
        // The board's cards sort above the hole cards; the hole cards still give holeHigh.
        {"5d 9c Ad Kc 2h", 4, 9},       {"9d 8c 6h 5s 2d", 4, 9},
        {"2c Ah Kh 3h 9h", 4, 14},      {"9c 5d Ad Kc 2h 7s", 5, 9},
        {"Kd 5c Kh 5s 9d 9c", 5, 13},   {"7d 7c Ah Ac 2s 3h 4d", 6, 107},
        {"9d 6c 9h 8s 7d 6h 5c", 6, 9}, {"Kc Ah 5h 4h 3h 2h Qs", 6, 14},
    };
    for (const auto& c : cases) {
        SevenCards dealt = column(c.dealt);
        HandState state = afterRound(c.cardRound);
        CurrentHand hand = evaluateCurrentHand(dealt, state);
        // The qualified name reaches stud's evaluator, which takes the same state through its base
        // class, so both sides score the same round.
        Scoring sevenCard = seven::evaluateCurrentHand(dealt, state);
        EXPECT_TRUE(fields(hand.scoring) == fields(sevenCard))
            << c.dealt << ": " << hand.scoring.seatLabel << " for " << sevenCard.seatLabel;
        EXPECT_EQ(hand.holeHigh, c.holeHigh) << c.dealt;
    }
}

}  // namespace
}  // namespace ega::holdem
