/*
 * Pins down the five-card stud scorers with tables of worked hands, then checks the quick
 * evaluateHand against the step-by-step evaluateHandGeneral for every five-card hand. A hand is
 * written as short text, turned into seat cards, scored, and its arrangement turned back into
 * text, so a failed row can be read at once. The tables fix values, labels, flags and card order,
 * while two further tests show that the order of the deal does not matter and that the two
 * evaluators agree in every field. Showing and current-hand scoring get tables of their own, since
 * their labels and flags differ from the showdown's. The tests share helpers but no state, so they
 * can run in any order.
 */
#include "ega/stud/evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "ega/stud/test_cards.h"

namespace ega::stud {
namespace {

using testing::seat;

// Joins the cards from first up to but not including end, with one blank between. Empty places are
// skipped without a trace, so a gap does not show in the text: a test that cares where a card lies
// must look at the place itself.
std::string shortText(const SeatCards& cards, int first, int end) {
    std::string text;
    for (int i = first; i < end; ++i) {
        const Card& c = cards[static_cast<std::size_t>(i)];
        if (c.empty()) continue;
        if (!text.empty()) text += ' ';
        text += testing::shortText(c);
    }
    return text;
}

// The numbers sit at the edges of the numbering: 0 and 51 are the ends of the deck, 12 and 13 the
// last card of one suit and the first of the next, and 8 is the ten, the one rank whose label has
// two digits.
TEST(Card, KeepsTheDeckCardsCharactersAndReadsItsNumbers) {
    for (int number : {0, 8, 12, 13, 38, 51}) {
        std::string text = testing::cardString(number);
        Card card = text;
        EXPECT_FALSE(card.empty());
        EXPECT_EQ(card.text(), text);
        EXPECT_EQ(card.rankChar(), text[0]);
        EXPECT_EQ(card.suit(), text[1]);
        // Thirteen numbers make a suit, counted from the two: 0 gives 2, 12 gives 14 for the ace,
        // and 13 starts again at 2.
        EXPECT_EQ(card.rank(), number % 13 + 2);
        // Records count from 1, so number 51 has record 52 and record 0 is left to mean no card.
        EXPECT_EQ(card.record(), number + 1);
    }
    Card none = "";
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none, Card{});
    EXPECT_EQ(none.text(), "");
    EXPECT_EQ(none.rankChar(), 0);
    EXPECT_EQ(none.suit(), 0);
    EXPECT_EQ(none.rank(), 0);
    EXPECT_EQ(none.record(), 0);
}

// The hundreds of a value give the class and the rest the deciding rank: a pair of nines is 109,
// kings and fives 213, fives full of queens 605 after the trips. A plain high card stays below
// 100, and the royal flush stands apart at 999. Kickers are not in the value, so hands of equal
// value can only be told apart by the arranged cards.
TEST(EvaluateHand, ValuesNamesAndArrangesEveryClass) {
    struct Case {
        const char* dealt;
        int value;
        const char* label;
        const char* arranged;
        int straight, flush;
    };
    const Case cases[] = {
        {"7d 5c 4h 3s 2d", 7, "7 High", "7d 5c 4h 3s 2d", 0, 0},
        {"Td 8c 6h 4s 3d", 10, "10 High", "Td 8c 6h 4s 3d", 0, 0},
        {"2d 9c Ah Js Qd", 14, "A High", "Ah Qd Js 9c 2d", 0, 0},
        {"2d 7c 2h 4s 3d", 102, "Pair of 2's", "2d 2h 7c 4s 3d", 0, 0},
        {"Kd 9c 9h 5s 3d", 109, "Pair of 9's", "9c 9h Kd 5s 3d", 0, 0},
        {"Td Tc 4h 3s 2d", 110, "Pair of 10's", "Td Tc 4h 3s 2d", 0, 0},
        {"Qd Kc 3h Ad 3s", 103, "Pair of 3's", "3h 3s Ad Kc Qd", 0, 0},
        {"Ad Ac 8h 8s 2d", 214, "2 pair, A's and 8's", "Ad Ac 8h 8s 2d", 0, 0},
        {"9d 9c 7h 3s 3d", 209, "2 pair, 9's and 3's", "9d 9c 3d 3s 7h", 0, 0},
        {"Kd Kc 5h 5s Ad", 213, "2 pair, K's and 5's", "Kd Kc 5s 5h Ad", 0, 0},
        {"7d 7c 7h Ks 2d", 307, "Trip 7's", "7d 7c 7h Ks 2d", 0, 0},
        {"2d 2c 2h Qs Kd", 302, "Trip 2's", "2d 2c 2h Kd Qs", 0, 0},
        {"Ad 9c 9h 9s 2d", 309, "Trip 9's", "9c 9h 9s Ad 2d", 0, 0},
        {"Ad 2c 3h 4s 5d", 405, "Nickel high straight", "5d 4s 3h 2c Ad", 1, 0},
        {"2c 3c 4c 5c 6d", 406, "6 High straight", "6d 5c 4c 3c 2c", 1, 0},
        {"Td Jc Qd Kd Ad", 414, "A High straight", "Ad Kd Qd Jc Td", 1, 0},
        {"2h 7h 9h Jh Kh", 513, "K High flush", "Kh Jh 9h 7h 2h", 0, 1},
        {"Qd Qc Qh 5s 5d", 612, "Q's and 5's full", "Qd Qc Qh 5s 5d", 0, 0},
        {"5d 5c 5h Qs Qd", 605, "5's and Q's full", "5h 5c 5d Qd Qs", 0, 0},
        {"8d 8c 8h 8s 3d", 708, " Four 8's", "8d 8c 8h 8s 3d", 0, 0},
        {"Ad 4c 4h 4s 4d", 704, " Four 4's", "4d 4c 4h 4s Ad", 0, 0},
        {"Ah 2h 3h 4h 5h", 805, "Nickel high straight flush", "5h 4h 3h 2h Ah", 1, 1},
        {"2s 3s 4s 5s 6s", 806, "6 High Straight Flush ", "6s 5s 4s 3s 2s", 1, 1},
        {"9s Ts Js Qs Ks", 813, "K High Straight Flush ", "Ks Qs Js Ts 9s", 1, 1},
        {"Td Jd Qd Kd Ad", 999, "Royal Flush", "Ad Kd Qd Jd Td", 1, 1},
    };
    for (const auto& c : cases) {
        Scoring s = evaluateHand(seat(c.dealt));
        EXPECT_EQ(s.seatValue, c.value) << c.dealt;
        // Labels are compared to the last blank. The blank before " Four 8's" and the one after "6
        // High Straight Flush " belong to the text, and trimming either fails here.
        EXPECT_EQ(s.seatLabel, c.label) << c.dealt;
        // All six places are read, so a card left behind in the extra place would show up as a
        // sixth one.
        EXPECT_EQ(shortText(s.arrangedCards, 0, 6), c.arranged) << c.dealt;
        EXPECT_EQ(s.straightFlag, c.straight) << c.dealt;
        EXPECT_EQ(s.flushFlag, c.flush) << c.dealt;
    }
}

// Everything the showdown compares, with the arranged cards by rank only: what must not
// depend on the order the cards came in.
std::string comparedParts(const Scoring& s) {
    std::string parts = std::to_string(s.seatValue) + " " + std::string(s.seatLabel) + " |";
    // The rank value stands beside the card's own rank because the two can differ. For 5d 5c 5h Qs
    // Qd the cards put the fives first but the values stay in falling order, giving 5/12 5/12 5/5
    // 12/5 12/5.
    for (std::size_t i = 0; i < 5; ++i)
        parts +=
            " " + std::to_string(s.arrangedCards[i].rank()) + "/" + std::to_string(s.rankValues[i]);
    return parts;
}

// Several of these hands have a kicker above the made cards, such as Ad 4c 4h 4s 4d, so the
// evaluator has to move cards as well as sort them. The order of the deal must not show through
// either step.
TEST(EvaluateHand, EveryDealtOrderScoresAlike) {
    const char* hands[] = {"Kd 9c 7h 5s 3d", "Kd 9c 9h 5s 3d", "Ad 2c 2h 5s 5d", "7d 7c 7h Ks 2d",
                           "Ad 9c 9h 9s 2d", "Qd Qc Qh 5s 5d", "5d 5c 5h Qs Qd", "Ad 4c 4h 4s 4d",
                           "Ad 2c 3h 4s 5d", "2h 7h 9h Jh Kh", "9s Ts Js Qs Ks"};
    for (const char* dealt : hands) {
        SeatCards cards = seat(dealt);
        std::string expected = comparedParts(evaluateHand(cards));
        std::array<std::size_t, 5> order{0, 1, 2, 3, 4};
        // The order starts sorted, which is the deal already scored as expected, so the loop
        // visits the other 119 orders and stops when the permutations wrap round.
        while (std::next_permutation(order.begin(), order.end())) {
            SeatCards reordered{};
            for (std::size_t i = 0; i < 5; ++i)
                reordered[i] = cards[order[i]];
            EXPECT_EQ(comparedParts(evaluateHand(reordered)), expected)
                << dealt << " dealt as " << shortText(reordered, 0, 5);
        }
    }
}

// Pairs, two pair and trips move their values to the front with the cards; full houses, fours and
// the five-high straight keep them in falling order. The fours give 14 4 4 4 4 although the ace is
// arranged last. Code that reads rankValues by place depends on this difference.
TEST(EvaluateHand, RankValuesFollowTheArrangementOnlyForPairsAndTrips) {
    using Ranks = std::array<std::int16_t, 6>;
    const std::pair<const char*, Ranks> cases[] = {
        {"Kd 9c 9h 5s 3d", {9, 9, 13, 5, 3, 0}},  {"Ad 2c 2h 5s 5d", {5, 5, 2, 2, 14, 0}},
        {"2d 2c 2h Qs Kd", {2, 2, 2, 13, 12, 0}}, {"5d 5c 5h Qs Qd", {12, 12, 5, 5, 5, 0}},
        {"Ad 4c 4h 4s 4d", {14, 4, 4, 4, 4, 0}},  {"Ad 2c 3h 4s 5d", {14, 5, 4, 3, 2, 0}},
    };
    for (const auto& [dealt, ranks] : cases)
        EXPECT_EQ(evaluateHand(seat(dealt)).rankValues, ranks) << dealt;
}

TEST(EvaluateHand, FoldedAndUncontestedSeatsIgnoreTheirCards) {
    // A royal flush would score 999, so any look at the cards would be plain in the result.
    SeatCards royal = seat("Td Jd Qd Kd Ad");
    Scoring folded = evaluateHand(royal, {.seatFolded = 1, .winnerByFold = -1, .cardRound = 4});
    EXPECT_EQ(folded.seatValue, 0);
    EXPECT_EQ(folded.seatLabel, "Folded");
    Scoring early = evaluateHand(royal, {.seatFolded = 0, .winnerByFold = 2, .cardRound = 3});
    EXPECT_EQ(early.seatValue, 1);
    EXPECT_EQ(early.seatLabel, "Too good");
    // The win by fold counts only before the last round. With the same winner but cardRound 4, the
    // cards are scored as usual.
    EXPECT_EQ(evaluateHand(royal, {.seatFolded = 0, .winnerByFold = 2, .cardRound = 4}).seatValue,
              999);
}

// The ace counts low here and must be arranged last, as 5 4 3 2 A, for both hands. Were it left in
// front, a card-by-card comparison would treat it as the top card.
TEST(EvaluateHand, FiveHighStraightsTieCardForCard) {
    Scoring a = evaluateHand(seat("Ad 2c 3h 4s 5d"));
    Scoring b = evaluateHand(seat("5c 4h 3d 2s Ac"));
    EXPECT_EQ(a.seatValue, b.seatValue);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(a.arrangedCards[i].rank(), b.arrangedCards[i].rank());
    EXPECT_GT(evaluateHand(seat("2c 3c 4c 5c 6d")).seatValue, a.seatValue);
}

// Every field of a scoring, so that two scorings compare whole.
std::string everyField(const Scoring& s) {
    std::ostringstream text;
    // The quotes make blanks at either end of a label visible in a failure message.
    text << s.seatValue << " \"" << s.seatLabel << "\" " << shortText(s.arrangedCards, 0, 6)
         << " |";
    // The suit is printed as a number because an unfilled place may hold a zero character, which
    // would not show.
    for (std::size_t i = 0; i < 6; ++i)
        text << ' ' << s.rankTexts[i] << '/' << int{s.suitChars[i]} << '/' << s.rankValues[i];
    text << " | " << s.straightFlag << s.flushFlag;
    return text.str();
}

// Compares the fields directly, so everyField's text is built only for a difference that is
// reported, not for each of 2.6 million hands. A field added to Scoring must be added here too, or
// a difference in it goes unnoticed.
bool sameScoring(const Scoring& a, const Scoring& b) {
    return a.seatValue == b.seatValue && a.seatLabel == b.seatLabel &&
           a.arrangedCards == b.arrangedCards && a.rankTexts == b.rankTexts &&
           a.suitChars == b.suitChars && a.rankValues == b.rankValues &&
           a.straightFlag == b.straightFlag && a.flushFlag == b.flushFlag;
}

TEST(EvaluateHand, GivesWhatTheGeneralStepsGiveForEveryHand) {
    std::array<Card, 52> deck;
    for (int n = 0; n < 52; ++n)
        deck[static_cast<std::size_t>(n)] = testing::cardString(n);
    // Each hand is dealt in the next of the 120 orders, so that equal ranks come in every order.
    std::vector<std::array<std::size_t, 5>> orders;
    std::array<std::size_t, 5> order{0, 1, 2, 3, 4};
    do
        orders.push_back(order);
    while (std::next_permutation(order.begin(), order.end()));

    long hands = 0, differing = 0;
    SeatCards cards{};
    std::array<std::size_t, 5> at{};
    // Each index starts one past the one before, so every set of five different cards comes up
    // once, whatever its order.
    for (at[0] = 0; at[0] < 52; ++at[0])
        for (at[1] = at[0] + 1; at[1] < 52; ++at[1])
            for (at[2] = at[1] + 1; at[2] < 52; ++at[2])
                for (at[3] = at[2] + 1; at[3] < 52; ++at[3])
                    for (at[4] = at[3] + 1; at[4] < 52; ++at[4]) {
                        // The running count picks the order and moves on by one for each hand,
                        // coming round again after 120.
                        const auto& dealt = orders[static_cast<std::size_t>(hands++) % 120];
                        for (std::size_t i = 0; i < 5; ++i)
                            cards[i] = deck[at[dealt[i]]];
                        Scoring quick = evaluateHand(cards);
                        Scoring general = evaluateHandGeneral(cards);
                        if (sameScoring(quick, general)) continue;
                        // Only the first five differences are printed, but all are counted, so the
                        // final check still gives their full number.
                        if (++differing <= 5)
                            ADD_FAILURE()
                                << shortText(cards, 0, 5) << "\n  quick   " << everyField(quick)
                                << "\n  general " << everyField(general);
                    }
    // 52 choose 5. Without this check, loops that skipped hands, or ran over none, would still
    // pass.
    EXPECT_EQ(hands, 2598960);
    EXPECT_EQ(differing, 0);
}

// The hole card must not leak in: Jh under Jd 7c 3s 7h stays a pair of sevens, not two pair. The
// flags only mark up cards that could still grow into a straight or flush, so 7d 8d raises both
// and is worth just 8. Unlike at the showdown, the cards stay in falling order, with the jack
// before the pair in Jc 5d 5h. Two rows ask for more up cards than were dealt, and the empty
// places must not pair up.
TEST(EvaluateShowing, ScoresOnlyTheUpCards) {
    struct Case {
        const char* dealt;  // hole card first
        int upCards;
        int value;
        const char* label;
        const char* arranged;
        int straight, flush;
    };
    const Case cases[] = {
        {"Kh Kd", 1, 13, "K", "Kd", 0, 0},
        {"Ah Tc", 1, 10, "10", "Tc", 0, 0},
        {"2h 7d 8d", 2, 8, "8", "8d 7d", 1, 1},
        {"2h 6c 8d", 2, 8, "8", "8d 6c", 0, 0},
        {"2h Ad 2d", 2, 14, "A", "Ad 2d", 0, 1},
        {"9h 9d 9c", 2, 109, "Pair of 9's", "9d 9c", 0, 0},
        {"2h 8d", 2, 8, "8", "8d", 0, 0},
        {"2h 7c 9d 8c", 3, 9, "9", "9d 8c 7c", 1, 0},
        {"2h Kd Kc Kh", 3, 313, "Trip K's", "Kd Kc Kh", 0, 0},
        {"2h 5d Jc 5h", 3, 105, "Pair of 5's", "Jc 5d 5h", 0, 0},
        {"2h Ad Kd 2d", 3, 14, "A", "Ad Kd 2d", 0, 1},
        {"2h 8d 8c 8h 8s", 4, 708, "Four 8's", "8d 8c 8h 8s", 0, 0},
        {"2h 2s 9d 9c 9h", 4, 309, "Trip 9's", "9d 9c 9h 2s", 0, 0},
        {"2h Kd 4h Kc 4s", 4, 213, "2 pair, K's and 4's", "Kd Kc 4h 4s", 0, 0},
        {"Jh Jd 7c 3s 7h", 4, 107, "Pair of 7's", "Jd 7c 7h 3s", 0, 0},
        {"2h Jd Td 9d 8d", 4, 11, "J", "Jd Td 9d 8d", 1, 1},
        {"2h Kd Kc 4h", 4, 113, "Pair of K's", "Kd Kc 4h", 0, 0},
    };
    for (const auto& c : cases) {
        Scoring s = evaluateShowing(seat(c.dealt), c.upCards);
        EXPECT_EQ(s.seatValue, c.value) << c.dealt;
        EXPECT_EQ(s.seatLabel, c.label) << c.dealt;
        EXPECT_EQ(shortText(s.arrangedCards, 0, 6), c.arranged) << c.dealt;
        // The text skips empty places and so cannot show this: place 0, the hole card's, has to
        // stay empty.
        EXPECT_TRUE(s.arrangedCards[0].empty()) << c.dealt;
        EXPECT_EQ(s.straightFlag, c.straight) << c.dealt;
        EXPECT_EQ(s.flushFlag, c.flush) << c.dealt;
    }
    EXPECT_EQ(evaluateShowing(seat("Ah Ad"), 0).seatValue, 0);
}

// Four cards towards a straight or flush are named as possible but keep their high-card value.
// Where both are possible, as with 9d 8d 7d 6d, the straight takes the label and the flush flag
// stays 0. The last row reaches round 4, where the full five-card scoring takes over and gives
// 405.
TEST(EvaluateCurrentHand, ScoresTheOwnCardsSoFar) {
    struct Case {
        const char* dealt;
        int cardRound;
        int value;
        const char* label;
        int straight, flush;
    };
    const Case cases[] = {
        {"Ad 5c", 1, 14, "A High", 0, 0},
        {"Ad Ac", 1, 114, "Pair of A's", 0, 0},
        {"Qd 5c 5h", 2, 105, "Pair of 5's", 0, 0},
        {"9d 9c 9h", 2, 309, "Trip 9's", 0, 0},
        {"8d 8c 8h 8s", 3, 708, "Four 8's", 0, 0},
        {"6s 9d 7h 8c", 3, 9, "Possible straight", 1, 0},
        {"9d 8d 7d 6d", 3, 9, "Possible straight", 1, 0},
        {"9d 2d 7d 4d", 3, 9, "Possible flush", 0, 1},
        {"Kd Kc Kh 4s", 3, 313, "Trip K's", 0, 0},
        {"4d Kc 4h Ks", 3, 213, "2 Pair", 0, 0},
        {"9d 8c 8h 7s", 3, 108, "Pair of 8's", 0, 0},
        {"Ad 2c 3h 4s 5d", 4, 405, "Nickel high straight", 1, 0},
    };
    for (const auto& c : cases) {
        Scoring s = evaluateCurrentHand(seat(c.dealt),
                                        {.seatFolded = 0,
                                         .winnerByFold = -1,
                                         .cardRound = static_cast<std::int16_t>(c.cardRound)});
        EXPECT_EQ(s.seatValue, c.value) << c.dealt;
        EXPECT_EQ(s.seatLabel, c.label) << c.dealt;
        EXPECT_EQ(s.straightFlag, c.straight) << c.dealt;
        EXPECT_EQ(s.flushFlag, c.flush) << c.dealt;
    }
}

}  // namespace
}  // namespace ega::stud
