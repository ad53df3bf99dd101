/*
 * Checks the scorers of the seven-card games against tables of dealt hands and against a plain
 * search over random ones. A hand is written as text in the order dealt, turned into a column,
 * scored, and its arrangement turned back into text, so suits and empty rows are compared along
 * with value, label and flags. The random tests build their own order of subsets and their own
 * sort, then expect bestFiveOfSeven to agree with them card for card.
 */
#include "ega/seven/scoring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ega/seven/test_columns.h"
#include "ega/stud/showdown_rules.h"
#include "ega/stud/test_cards.h"

namespace ega::seven {
namespace {

using testing::column;

// Rows first to end - 1, "-" for an empty one.
std::string rows(const SevenCards& cards, std::size_t first = 0, std::size_t end = 8) {
    // The separator goes before each row but the first one asked for, so the text has no blank at
    // either end.
    std::string text;
    for (std::size_t row = first; row < end; ++row)
        text += (row > first ? " " : "") + stud::testing::shortText(cards[row]);
    return text;
}

// The suit glyph of a suit letter, 0 for '-'.
char glyph(char letter) {
    // The 2 only carries the suit, which is read back through Card so that no glyph is spelled out
    // here. The braces matter: in parentheses the '2' would be taken as a repeat count.
    return letter == '-' ? 0 : Card(stud::testing::cardText(std::string{'2', letter})).suit();
}

// The draw marks are laid over stud's result by evaluateHand. Ranks are sorted with the ace as 14
// and four in a row are looked for from the first or second card: A K Q J 2 fails because an ace
// may not start the run, A 8 7 6 5 passes from the 8, and 9 8 8 7 6 fails because the pair breaks
// the steps. A made flush keeps its 1 and can still carry a 4 for the straight, as 9 8 7 6 2 of
// hearts does.
TEST(SevenEvaluateHand, MarksFourCardDrawsBesideTheMadeHand) {
    struct Case {
        const char* dealt;
        int value;
        const char* label;
        const char* arranged;
        int straight, flush;
        char fourSuit;
    };
    const Case cases[] = {
        {"Kd Kc 5h 5s 9d", 213, "2 Pair, K's and 5's", "Kd Kc 5s 5h 9d - - -", 0, 0, '-'},
        {"9d 8c 7h 6s 2d", 9, "9 High", "9d 8c 7h 6s 2d - - -", 4, 0, '-'},
        {"Kd 9c 8h 7s 6d", 13, "K High", "Kd 9c 8h 7s 6d - - -", 4, 0, '-'},
        {"Kd Qc Jh Ts 2d", 13, "K High", "Kd Qc Jh Ts 2d - - -", 4, 0, '-'},
        // Four under an ace are no draw; four below it are.
        {"Ad Kc Qh Js 2d", 14, "A High", "Ad Kc Qh Js 2d - - -", 0, 0, '-'},
        {"Ad 8c 7h 6s 5d", 14, "A High", "Ad 8c 7h 6s 5d - - -", 4, 0, '-'},
        {"Ad 5c 4h 3s 2d", 405, "Nickel high straight", "5c 4h 3s 2d Ad - - -", 1, 0, '-'},
        {"9d 8c 8h 7s 6d", 108, "Pair of 8's", "8c 8h 9d 7s 6d - - -", 0, 0, '-'},
        {"Ah 9h 6h 2h Kc", 14, "A High", "Ah Kc 9h 6h 2h - - -", 0, 4, 'h'},
        {"5h 5d Kh 9h 2h", 105, "Pair of 5's", "5h 5d Kh 9h 2h - - -", 0, 4, 'h'},
        {"9h 8h 7h 6h 2h", 509, "9 High flush", "9h 8h 7h 6h 2h - - -", 4, 1, 'h'},
        {"Td 9d 8d 7d 6s", 410, "10 High straight", "Td 9d 8d 7d 6s - - -", 1, 4, 'd'},
        {"Ah 2h 3h 4h 5h", 805, "Nickel high straight flush", "5h 4h 3h 2h Ah - - -", 4, 1, 'h'},
        {"2s 3s 4s 5s 6s", 806, "6 High Straight Flush ", "6s 5s 4s 3s 2s - - -", 1, 1, 's'},
        {"Td Jd Qd Kd Ad", 999, "Royal Flush", "Ad Kd Qd Jd Td - - -", 1, 1, 'd'},
    };
    for (const auto& c : cases) {
        // Rows 5 and 6 are dealt but not valued.
        Scoring s = evaluateHand(column(std::string(c.dealt) + " As Ac"));
        EXPECT_EQ(s.seatValue, c.value) << c.dealt;
        EXPECT_EQ(s.seatLabel, c.label) << c.dealt;
        EXPECT_EQ(rows(s.arrangedCards), c.arranged) << c.dealt;
        EXPECT_EQ(s.straightFlag, c.straight) << c.dealt;
        EXPECT_EQ(s.flushFlag, c.flush) << c.dealt;
        // Five of a suit pass the test for four or more, so a made flush names its suit here too.
        EXPECT_EQ(s.fourSuit, glyph(c.fourSuit)) << c.dealt;
    }
}

// The round goes to stud less two, so round 6 arrives as its last one, 4. The two rows with
// winnerByFold 2 in rounds 5 and 6 pin that border, and the last row shows that round 5 alone does
// not hold back the value while the pot is contested.
TEST(SevenEvaluateHand, FoldedAndUncontestedSeatsUntilTheLastCardRound) {
    struct Case {
        HandState state;
        int value;
        const char* label;
        int flags;
    };
    // The cards of a seat not valued mark no draw.
    const Case cases[] = {
        {{.seatFolded = 1, .winnerByFold = -1, .cardRound = 6}, 0, "Folded", 0},
        {{.seatFolded = 0, .winnerByFold = 2, .cardRound = 4}, 1, "Too good", 0},
        {{.seatFolded = 0, .winnerByFold = 2, .cardRound = 5}, 1, "Too good", 0},
        {{.seatFolded = 0, .winnerByFold = 2, .cardRound = 6}, 999, "Royal Flush", 1},
        {{.seatFolded = 0, .winnerByFold = -1, .cardRound = 5}, 999, "Royal Flush", 1},
    };
    // A royal flush sets both flags to 1 and names a suit, so one expected number covers them all,
    // and a seat left unvalued must show none of them.
    SevenCards royal = column("Td Jd Qd Kd Ad 2c 3h");
    for (const auto& c : cases) {
        Scoring five = evaluateHand(royal, c.state);
        EXPECT_EQ(five.seatValue, c.value) << c.label << " in round " << c.state.cardRound;
        EXPECT_EQ(five.seatLabel, c.label) << c.label << " in round " << c.state.cardRound;
        EXPECT_EQ(five.straightFlag, c.flags) << c.label << " in round " << c.state.cardRound;
        EXPECT_EQ(five.flushFlag, c.flags) << c.label << " in round " << c.state.cardRound;
        EXPECT_EQ(five.fourSuit, c.flags ? glyph('d') : 0)
            << c.label << " in round " << c.state.cardRound;
        // The state reaches the evaluator with every subset. A folded seat gets 0 from each, the
        // best value stays 0 and the first set is returned with its label.
        Scoring best = bestFiveOfSeven(royal, c.state);
        EXPECT_EQ(best.seatValue, c.value) << c.label << " in round " << c.state.cardRound;
        EXPECT_EQ(best.seatLabel, c.label) << c.label << " in round " << c.state.cardRound;
    }
}

// The value alone does not fix the cards, so the order of the sets decides. Kd Ks 9h 9c 5c and Kd
// Ks 5c 5s with a nine are both worth 213, since only the higher pair counts in it; the sorted
// column puts the nines in the first set, and they are named. For the threes under A K Q J 9 the
// pair sits in sorted rows 5 and 6, so 0 1 2 5 6 is the first set worth 103 and brings the three
// highest kickers.
TEST(BestFiveOfSeven, NamesAndArrangesTheFirstSetOfTheBestValue) {
    struct Case {
        const char* dealt;
        int value;
        const char* label;
        const char* arranged;
        int straight, flush;
    };
    const Case cases[] = {
        {"Ah 3c Kh Qh 9d Jh Th", 999, "Royal Flush", "Ah Kh Qh Jh Th - - -", 1, 1},
        {"5h 9c Ah 4h Kd 3h 2h", 805, "Nickel high straight flush", "5h 4h 3h 2h Ah - - -", 4, 1},
        // 0 2 3 5 6 is tried before 0 2 3 4 6, so the six dealt second plays.
        {"9d 6c 8h 9s 7c 6h 5d", 409, "9 High straight", "9d 8h 7c 6h 5d - - -", 1, 0},
        {"Kd 5c 9h Ks 2d 9c 5s", 213, "2 Pair, K's and 9's", "Kd Ks 9h 9c 5c - - -", 0, 0},
        {"3d Ac Kh 3s Qd Jc 9h", 103, "Pair of 3's", "3d 3s Ac Kh Qd - - -", 0, 0},
        // The flags are the chosen set's, not those of K Q J T tried first.
        {"3d Kc Qh 3s Jd Tc 2h", 103, "Pair of 3's", "3d 3s Kc Qh Jd - - -", 0, 0},
        {"Ah Kh 9h 6h 2c 4d 3s", 14, "A High", "Ah Kh 9h 6h 4d - - -", 0, 4},
    };
    for (const auto& c : cases) {
        // The default state is round 6 with nobody folded, so each set gets its real value.
        Scoring s = bestFiveOfSeven(column(c.dealt));
        EXPECT_EQ(s.seatValue, c.value) << c.dealt;
        EXPECT_EQ(s.seatLabel, c.label) << c.dealt;
        EXPECT_EQ(rows(s.arrangedCards), c.arranged) << c.dealt;
        EXPECT_EQ(s.straightFlag, c.straight) << c.dealt;
        EXPECT_EQ(s.flushFlag, c.flush) << c.dealt;
    }
}

// Each two hands agree in the ranks of their best five and differ only below them. The tie holds
// because sortKickers empties rows 5 and 6 after sorting; left in place, row 5 would set a 3
// against a 4.
TEST(BestFiveOfSeven, HandsLevelOverTheirFiveTieWhateverTheOtherTwo) {
    const std::pair<const char*, const char*> pairs[] = {
        {"Kd Kc 9h 7s 5d 3c 2h", "Kh Ks 9d 7c 5s 4d 2c"},
        {"Kd Kc 9h 9s 5d 3c 2h", "Kh Ks 9d 9c 5s 4d 3s"},
    };
    for (const auto& [first, second] : pairs) {
        Scoring a = bestFiveOfSeven(column(first));
        Scoring b = bestFiveOfSeven(column(second));
        std::array<SevenCards, 6> arranged{};
        arranged[0] = a.arrangedCards;
        arranged[1] = b.arrangedCards;
        // The other three seats stand at value 0 with empty columns and stay out of the tie.
        stud::TieSearch t =
            stud::searchHighest({a.seatValue, b.seatValue, 0, 0, 0}, arranged, 0, 6);
        EXPECT_EQ(t.tieOpen, 1) << first << " against " << second;
        EXPECT_EQ(t.tieFlag, (std::array<std::int16_t, 5>{1, 1, 0, 0, 0}))
            << first << " against " << second;
    }
}

// Every five of seven, lexicographic but for the one exchange.
std::vector<FiveSet> orderTried() {
    // Each loop starts one past the loop around it, so a set is ascending and none comes twice: 21
    // sets in all.
    std::vector<FiveSet> sets;
    for (std::uint8_t a = 0; a < 7; ++a)
        for (std::uint8_t b = a + 1; b < 7; ++b)
            for (std::uint8_t c = b + 1; c < 7; ++c)
                for (std::uint8_t d = c + 1; d < 7; ++d)
                    for (std::uint8_t e = d + 1; e < 7; ++e)
                        sets.push_back({a, b, c, d, e});
    // In plain order 0 2 3 4 6 is at place 11 and 0 2 3 5 6 at place 12. Building the list here
    // instead of reading BestFiveOrder lets a changed entry in that table show up as a difference.
    std::swap(sets[11], sets[12]);
    return sets;
}

// Scores all 21 subsets separately and takes the first with the greatest value, which max_element
// returns among equals. That is the set at which the two passes of bestOfSubsets stop.
TEST(BestFiveOfSeven, IsTheFirstOfTheBestSubsetsAndLeavesTheColumnAlone) {
    const std::vector<FiveSet> order = orderTried();
    std::vector<Card> deck;
    for (int n = 0; n < 52; ++n)
        deck.emplace_back(stud::testing::cardString(n));
    // The fixed seed makes a failing hand come back on the next run, though only with the same
    // standard library, as shuffle may draw its numbers differently in another.
    std::mt19937 random(18);
    for (int hand = 0; hand < 4000; ++hand) {
        std::shuffle(deck.begin(), deck.end(), random);
        SevenCards dealt{};
        std::copy_n(deck.begin(), 7, dealt.begin());
        const SevenCards before = dealt;

        SevenCards sorted = dealt;
        // The sort has to be stable, as sortByValue is: equal ranks stay in the order dealt, which
        // decides the suit that lands in the chosen set. Row 7 is left out and stays empty.
        std::stable_sort(sorted.begin(), sorted.begin() + 7,
                         [](const Card& x, const Card& y) { return x.rank() > y.rank(); });
        std::vector<Scoring> scored;
        for (const FiveSet& set : order) {
            SevenCards five{};
            for (std::size_t k = 0; k < 5; ++k)
                five[k] = sorted[set[k]];
            scored.push_back(evaluateHand(five));
        }
        // The first of the greatest.
        const Scoring& first = *std::ranges::max_element(scored, {}, &Scoring::seatValue);

        Scoring s = bestFiveOfSeven(dealt);
        std::string cards = rows(dealt, 0, 7);
        ASSERT_EQ(s.seatValue, first.seatValue) << cards;
        EXPECT_EQ(s.seatLabel, first.seatLabel) << cards;
        // This holds for pairs and two pair because the kicker step clears rows 5 and 6 again. The
        // rankValues are not compared, since that step leaves ranks in those two rows.
        EXPECT_EQ(s.arrangedCards, first.arrangedCards) << cards;
        EXPECT_EQ(s.straightFlag, first.straightFlag) << cards;
        EXPECT_EQ(s.flushFlag, first.flushFlag) << cards;
        EXPECT_EQ(s.fourSuit, first.fourSuit) << cards;
        EXPECT_EQ(dealt, before) << cards;
    }
}

// The overload that takes an evaluator only searches, while the one that takes a column and a
// state runs sortKickers afterwards. Running both on one hand shows the effect of that step alone.
TEST(BestFiveOfSeven, TheKickerStepKeepsTheValueAndArrangementOfThePlainSearch) {
    // Half the hands from five ranks only, so that pairs and two pair, the hands the kicker
    // step reorders, come often.
    std::vector<Card> deck, fewRanks;
    for (int n = 0; n < 52; ++n) {
        deck.emplace_back(stud::testing::cardString(n));
        // Five ranks give 20 cards, and seven cards drawn from five ranks always repeat at least
        // one.
        if (std::string("259KA").find(deck.back().rankChar()) != std::string::npos)
            fewRanks.push_back(deck.back());
    }
    // Uses the same default state as the call it is compared with, so the kicker step is the only
    // difference.
    auto evaluate = [](const SevenCards& five) { return evaluateHand(five); };
    std::mt19937 random(31);
    int reordered = 0;
    for (int hand = 0; hand < 6000; ++hand) {
        std::vector<Card>& from = hand % 2 ? fewRanks : deck;
        std::shuffle(from.begin(), from.end(), random);
        SevenCards dealt{};
        std::copy_n(from.begin(), 7, dealt.begin());

        Scoring plain = bestFiveOfSeven(dealt, evaluate, rankOf, &Scoring::seatValue);
        Scoring home = bestFiveOfSeven(dealt);
        std::string cards = rows(dealt, 0, 7);
        ASSERT_EQ(home.seatValue, plain.seatValue) << cards;
        EXPECT_EQ(home.seatLabel, plain.seatLabel) << cards;
        EXPECT_EQ(home.arrangedCards, plain.arrangedCards) << cards;
        EXPECT_EQ(home.straightFlag, plain.straightFlag) << cards;
        EXPECT_EQ(home.flushFlag, plain.flushFlag) << cards;
        // Counts the values on which sortKickers acts: a pair of kings is 113, two pair under
        // kings 213.
        if (plain.seatValue > 100 && plain.seatValue < 300) ++reordered;
    }
    // Keeps the test from passing on hands that the step returns untouched: more than a third of
    // the 6000 must have gone through it.
    EXPECT_GT(reordered, 2000);
}

TEST(TwoPairLabels, TheHandTheUpCardsAndTheFourCardHandEachHaveTheirOwn) {
    // Rows 2 to 5 show K 5 5 K. The two kings and the five in the other rows would make four kings
    // if they counted.
    SevenCards dealt = column("Kd Kc Kh 5c 5h Ks 5s");
    EXPECT_EQ(evaluateHand(column("Kd Kc 5c 5h 9s")).seatLabel, "2 Pair, K's and 5's");
    // The label of the up cards has two blanks after the comma, that of the five-card hand just
    // one.
    Scoring showing = evaluateShowing4(dealt);
    EXPECT_EQ(showing.seatValue, 213);
    EXPECT_EQ(showing.seatLabel, "2 Pair,  K's and 5's");
    // Round 3 means four cards, which take stud's own label for the hand so far, without the
    // ranks.
    Scoring current = evaluateCurrentHand(column("Kd 5c Kh 5h"), {.cardRound = 3});
    EXPECT_EQ(current.seatValue, 213);
    EXPECT_EQ(current.seatLabel, "2 Pair");
}

// The number of cards, cardRound + 1, picks the path. With three cards the run is tested before
// the suit, so 9 8 7 of hearts is marked as a straight only. With five, 9 8 7 5 2 gets its mark
// from the gap of two between 7 and 5 with 9 and 8 adjoining; 9 9 8 6 3 gets it through 9 and 8 in
// the first and third places; 9 8 7 6 2 has no such gap and keeps the 4 from evaluateHand.
TEST(SevenEvaluateCurrentHand, ValuesTheCardsDealtSoFar) {
    struct Case {
        const char* dealt;
        int cardRound;
        int value;
        const char* label;
        int straight, flush;
    };
    const Case cases[] = {
        {"9d 7c 8h", 2, 9, "Possible straight", 1, 0},
        {"9h 7h 8h", 2, 9, "Possible straight", 1, 0},
        {"Kh 2h 7h", 2, 13, "Possible flush", 0, 1},
        {"Qd Qc Qh", 2, 312, "Trip Q's", 0, 0},
        {"4d 9c 9h", 2, 109, "Pair of 9's", 0, 0},
        {"Ad 2c 3h", 2, 14, "A High", 0, 0},
        {"Kd Kc Kh Ks", 3, 713, "Four K's", 0, 0},
        {"Th Jh Kh Qh", 3, 13, "Possible straight", 1, 0},
        {"Ah 9h 5h 2h", 3, 14, "Possible flush", 0, 1},
        {"2d 7c 7h 7s", 3, 307, "Trip 7's", 0, 0},
        {"9d 9c 3h 2s", 3, 109, "Pair of 9's", 0, 0},
        {"9d 8c 7h 5s", 3, 9, "9 High", 0, 0},
        // Five cards: a run with one gap below its top two is marked too.
        {"9d 8c 7h 5s 2d", 4, 9, "9 High", 1, 0},
        {"9d 9c 8h 6s 3d", 4, 109, "Pair of 9's", 1, 0},
        {"9d 8c 7h 6s 2d", 4, 9, "9 High", 4, 0},
        {"Kd 9c 7h 4s 2d", 4, 13, "K High", 0, 0},
        {"Td 9c 8h 7s 6d", 4, 410, "10 High straight", 1, 0},
        {"Ah 9h 6h 2h Kc", 4, 14, "A High", 0, 4},
        // Six cards: the flags of the set chosen, without the five cards' extra marks.
        {"Kd 9c 8h 7s 6d 5c", 5, 409, "9 High straight", 1, 0},
        {"3d Kc Qh 3s Jd Tc", 5, 103, "Pair of 3's", 0, 0},
        {"9d 8c 7h 5s 2d 3c", 5, 9, "9 High", 0, 0},
    };
    for (const auto& c : cases) {
        // What is dealt after the round does not count yet.
        SevenCards dealt = column(c.dealt);
        // Fills the rows of later rounds with aces, so that reading one row too far shows: 9 High
        // would turn into A High.
        for (auto row = static_cast<std::size_t>(c.cardRound) + 1; row < 7; ++row)
            dealt[row] = Card(stud::testing::cardText("As"));
        // The cast is needed because braces do not allow an int to be narrowed to 16 bits.
        Scoring s =
            evaluateCurrentHand(dealt, {.cardRound = static_cast<std::int16_t>(c.cardRound)});
        EXPECT_EQ(s.seatValue, c.value) << c.dealt;
        EXPECT_EQ(s.seatLabel, c.label) << c.dealt;
        EXPECT_EQ(s.straightFlag, c.straight) << c.dealt;
        EXPECT_EQ(s.flushFlag, c.flush) << c.dealt;
        // With six cards the suits are written over in the order dealt, not as arranged. Row 6
        // holds an ace here, yet its suit must stay 0.
        if (c.cardRound == 5) {
            for (std::size_t row = 0; row < 8; ++row)
                EXPECT_EQ(s.suitChars[row], row < 6 ? dealt[row].suit() : 0)
                    << c.dealt << " row " << row;
        }
    }
}

// The up cards are moved to stud's places 1 to 4 for scoring and back by one row afterwards. They
// are arranged purely by rank, so J 4 4 keeps the jack in front of its pair, where evaluateHand
// would put the pair first. Both flags can be set at once: 9 8 7 of hearts is marked as a possible
// straight and a possible flush.
TEST(SevenShowing, ValuesOnlyTheUpCardsOfRowsTwoToFive) {
    struct Case {
        const char* dealt;
        int upCards;
        int value;
        const char* label;
        const char* arranged;
        int straight, flush;
    };
    // The aces down in rows 0, 1 and 6 never count.
    const Case cases[] = {
        {"Ac Ah Td", 1, 10, "10", "Td", 0, 0},
        {"Ac Ah 8d 9c", 2, 9, "9", "9c 8d", 1, 0},
        {"Ac Ah 8d 6d", 2, 8, "8", "8d 6d", 0, 1},
        {"Ac Ah Ad 2d", 2, 14, "A", "Ad 2d", 0, 1},
        {"Ac Ah Kd Kc", 2, 113, "Pair of K's", "Kd Kc", 0, 0},
        {"Ac Ah 7h 9h 8h", 3, 9, "9", "9h 8h 7h", 1, 1},
        {"Ac Ah 5d 5c 5h", 3, 305, "Trip 5's", "5d 5c 5h", 0, 0},
        {"Ac Ah 4d Jc 4h", 3, 104, "Pair of 4's", "Jc 4d 4h", 0, 0},
        {"Ac Ah 8d 8c 8h 8s As", 4, 708, "Four 8's", "8d 8c 8h 8s", 0, 0},
        {"Ac Ah Kd 5c 5h Ks As", 4, 213, "2 Pair,  K's and 5's", "Kd Ks 5c 5h", 0, 0},
        {"Ac Ah 2s 9c 9h 9d As", 4, 309, "Trip 9's", "9c 9h 9d 2s", 0, 0},
        {"Ac Ah Jd 7c 7h 3s As", 4, 107, "Pair of 7's", "Jd 7c 7h 3s", 0, 0},
        {"Ac Ah Td 9c 8h 7s As", 4, 10, "10", "Td 9c 8h 7s", 1, 0},
        {"Ac Ad Kh 9h 5h 2h As", 4, 13, "K", "Kh 9h 5h 2h", 0, 1},
    };
    using Scorer = Scoring (*)(const SevenCards&);
    const Scorer scorers[] = {evaluateShowing1, evaluateShowing2, evaluateShowing3,
                              evaluateShowing4};
    for (const auto& c : cases) {
        // The up cards begin at row 2, so three of them fill rows 2 to 4 and end is 5.
        auto end = static_cast<std::size_t>(c.upCards) + 2;
        Scoring s = scorers[c.upCards - 1](column(c.dealt));
        EXPECT_EQ(s.seatValue, c.value) << c.dealt;
        EXPECT_EQ(s.seatLabel, c.label) << c.dealt;
        // Rows 0 and 1 must come back empty, and the loop adds a dash for each row from end to 7:
        // two up cards are followed by four dashes.
        std::string arranged = "- - " + std::string(c.arranged);
        for (std::size_t row = end; row < 8; ++row)
            arranged += " -";
        EXPECT_EQ(rows(s.arrangedCards), arranged) << c.dealt;
        EXPECT_EQ(s.straightFlag, c.straight) << c.dealt;
        EXPECT_EQ(s.flushFlag, c.flush) << c.dealt;
    }
}

// The round is held between 1 and 5 and less one gives the number of up cards: one in round 2,
// three in round 4, four in round 6. The queen in row 6 is therefore never sorted in.
TEST(SevenShowing, SortUpCardsSortsTheUpCardsDealtByTheRound) {
    SevenCards dealt = column("Ac Ah 4d Jc 9h 2s Qs");
    const std::tuple<int, const char*, std::array<std::int16_t, 8>> cases[] = {
        {2, "- - 4d - - - - -", {0, 0, 4, 0, 0, 0, 0, 0}},
        {4, "- - Jc 9h 4d - - -", {0, 0, 11, 9, 4, 0, 0, 0}},
        {6, "- - Jc 9h 4d 2s - -", {0, 0, 11, 9, 4, 2, 0, 0}},
    };
    for (const auto& [cardRound, arranged, values] : cases) {
        Scoring s = sortUpCards(dealt, cardRound);
        EXPECT_EQ(rows(s.arrangedCards), arranged) << "round " << cardRound;
        // All eight rows are compared, so those not scored must hold 0.
        EXPECT_EQ(s.rankValues, values) << "round " << cardRound;
    }
}

}  // namespace
}  // namespace ega::seven
