/*
 * Tests of draw's evaluateHand over hands given as text. The first test fixes the value, label,
 * card order and made-hand flags of each class of hand, including hands with emptied slots. The
 * second scores every hand twice, before and after the draw, because the four-card flags depend on
 * that switch while the value must not.
 */
#include "ega/draw/evaluation.h"

#include <gtest/gtest.h>

#include <string>

#include "ega/stud/test_cards.h"

namespace ega::draw {
namespace {

// Cards 0..4 written as "Kd - 9c - -", "-" a slot emptied by a discard.
using stud::testing::seat;

// Joins the five arranged cards into the notation used for the held cards, so that an expected
// order can be written as one string.
std::string arranged(const Scoring& s) {
    std::string text;
    for (std::size_t i = 0; i < 5; ++i)
        text += (i > 0 ? " " : "") + stud::testing::shortText(s.arrangedCards[i]);
    return text;
}

TEST(DrawEvaluateHand, ValuesNamesAndArrangesEveryClassWithItsSuits) {
    struct Case {
        const char* held;
        int value;
        const char* label;
        const char* arranged;
        int straight, flush;
    };
    // The hundreds of a value give the class and the rest a rank: 109 is a pair of nines, 209 two
    // pair led by nines, 605 fives full. An ace is 14, but in a five-high straight it counts low
    // and is arranged last, giving 405. The royal flush stands outside the pattern at 999.
    const Case cases[] = {
        {"7d 5c 4h 3s 2d", 7, "7 High", "7d 5c 4h 3s 2d", 0, 0},
        {"2d 9c Ah Js Qd", 14, "A High", "Ah Qd Js 9c 2d", 0, 0},
        {"Kd 9c 9h 5s 3d", 109, "Pair of 9's", "9c 9h Kd 5s 3d", 0, 0},
        {"Qd Kc 3h Ad 3s", 103, "Pair of 3's", "3h 3s Ad Kc Qd", 0, 0},
        {"Ad Ac 8h 8s 2d", 214, "2 Pair, A's and 8's", "Ad Ac 8h 8s 2d", 0, 0},
        {"9d 9c 7h 3s 3d", 209, "2 Pair, 9's and 3's", "9d 9c 3d 3s 7h", 0, 0},
        {"Ad 9c 9h 9s 2d", 309, "Trip 9's", "9c 9h 9s Ad 2d", 0, 0},
        {"2d 2c 2h Qs Kd", 302, "Trip 2's", "2d 2c 2h Kd Qs", 0, 0},
        {"Ad 2c 3h 4s 5d", 405, "Nickel high straight", "5d 4s 3h 2c Ad", 1, 0},
        {"Td Jc Qd Kd Ad", 414, "A High straight", "Ad Kd Qd Jc Td", 1, 0},
        {"2h 7h 9h Jh Kh", 513, "K High flush", "Kh Jh 9h 7h 2h", 0, 1},
        {"5d 5c 5h Qs Qd", 605, "5's and Q's full", "5h 5c 5d Qd Qs", 0, 0},
        {"Ad 4c 4h 4s 4d", 704, " Four 4's", "4d 4c 4h 4s Ad", 0, 0},
        {"Ah 2h 3h 4h 5h", 805, "Nickel high straight flush", "5h 4h 3h 2h Ah", 1, 1},
        {"2s 3s 4s 5s 6s", 806, "6 High Straight Flush ", "6s 5s 4s 3s 2s", 1, 1},
        {"9s Ts Js Qs Ks", 813, "K High Straight Flush ", "Ks Qs Js Ts 9s", 1, 1},
        {"Td Jd Qd Kd Ad", 999, "Royal Flush", "Ad Kd Qd Jd Td", 1, 1},
        // Slots emptied by a discard pair with nothing and go last.
        {"Kd Kc - - -", 113, "Pair of K's", "Kd Kc - - -", 0, 0},
        {"- Kd - 4s Kc", 113, "Pair of K's", "Kd Kc 4s - -", 0, 0},
        {"Qd - Qc Qh -", 312, "Trip Q's", "Qd Qc Qh - -", 0, 0},
        {"5s Kd - Kc 5h", 213, "2 Pair, K's and 5's", "Kd Kc 5s 5h -", 0, 0},
        {"Kh Kd Ks Kc -", 713, " Four K's", "Kh Kd Ks Kc -", 0, 0},
        {"- - 9c - -", 9, "9 High", "9c - - - -", 0, 0},
        {"5h 4h - 3h 2h", 5, "5 High", "5h 4h 3h 2h -", 0, 0},
    };
    for (const auto& c : cases) {
        // Scored as after the draw, so a flag here is 1 for a made hand and otherwise 0, never 4.
        Scoring s = evaluateHand(seat(c.held), true);
        EXPECT_EQ(s.seatValue, c.value) << c.held;
        EXPECT_EQ(s.seatLabel, c.label) << c.held;
        EXPECT_EQ(arranged(s), c.arranged) << c.held;
        // suitChars must follow the cards into their arranged order, not stay in the order held.
        for (std::size_t k = 0; k < 5; ++k)
            EXPECT_EQ(s.suitChars[k], s.arrangedCards[k].suit()) << c.held << " card " << k;
        EXPECT_EQ(s.straightFlag, c.straight) << c.held;
        EXPECT_EQ(s.flushFlag, c.flush) << c.held;
    }
}

TEST(DrawEvaluateHand, FourCardDrawsAreMarkedOnlyBeforeTheDraw) {
    struct Case {
        const char* held;
        int straightBefore, flushBefore;
        int straightAfter, flushAfter;
    };
    // Four in sequence is looked for in two places, from the highest card and from the second. "Kd
    // 9c 8h 7s 6d" is found from the second; "9d 8c 8h 7s 6d" fails both ways, as the two eights
    // differ by 0. In "- 4c 3h 2s -" the sorted ranks are 4 3 2 0 0, and the step from 2 to 0
    // breaks the run.
    const Case cases[] = {
        {"9d 8c 7h 6s 2d", 4, 0, 0, 0},
        {"Kd 9c 8h 7s 6d", 4, 0, 0, 0},
        {"Kd Qc 9h 7s 6d", 0, 0, 0, 0},
        // Sequences are read on the sorted cards, where a pair breaks the run.
        {"9d 8c 8h 7s 6d", 0, 0, 0, 0},
        // An ace is only high.
        {"Ad 2c 3h 4s 9d", 0, 0, 0, 0},
        {"Ah 9h 6h 2h Kc", 0, 4, 0, 0},
        {"5h 5d Kh 9h 2h", 0, 4, 0, 0},
        {"Ah 9h 6h 2c Kc", 0, 0, 0, 0},
        // A made hand's flag is 1 and the other flag's draw still counts.
        {"9h 8h 7h 6h 2h", 4, 1, 0, 1},
        {"Td 9d 8d 7d 6s", 1, 4, 1, 0},
        {"Ad Kd Qd Jd Td", 1, 1, 1, 1},
        // An empty slot is no card: it has no suit to share and no rank to run.
        {"Ad Kd Qd Jd -", 4, 4, 0, 0},
        {"Kh - - - -", 0, 0, 0, 0},
        {"- 4c 3h 2s -", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Both scorings use the same cards, so a difference between them can come only from the
        // drawStarted argument.
        Scoring before = evaluateHand(seat(c.held), false);
        EXPECT_EQ(before.straightFlag, c.straightBefore) << c.held;
        EXPECT_EQ(before.flushFlag, c.flushBefore) << c.held;
        Scoring after = evaluateHand(seat(c.held), true);
        EXPECT_EQ(after.straightFlag, c.straightAfter) << c.held;
        EXPECT_EQ(after.flushFlag, c.flushAfter) << c.held;
        // The draws to come change only the flags; a four-card flush adds nothing to the hand's
        // value.
        EXPECT_EQ(before.seatValue, after.seatValue) << c.held;
    }
}

}  // namespace
}  // namespace ega::draw
