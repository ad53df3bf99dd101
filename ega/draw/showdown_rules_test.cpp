/*
 * Checks the draw's end-of-hand remarks, the dead man's hand line and the bluff mark, table by
 * table. Each case fills a fresh facts struct, or evaluates a hand written out as text, and
 * compares the line and, for remarks, the seat that says it. The random draw is given as a plain
 * number, so no generator has to be seeded.
 */
#include "ega/draw/showdown_rules.h"

#include <gtest/gtest.h>

#include "ega/stud/test_cards.h"

namespace ega::draw {
namespace {

// The player's win is remarked on as in five-card stud, whose own tests go through every line:
// here only that the draw reaches that rule, said by the first seat still in.
TEST(DrawShowdownRemark, ThePlayerWinningIsRemarkedOnByTheFirstSeatStillIn) {
    struct Case {
        int r;
        float money, pot;
        std::array<std::int16_t, 5> folded;
        const char* line;
        int seat;
    };
    // The stake is 250 throughout, and speech is on.
    const Case cases[] = {
        {7, 300, 40, {0, 1, 1, 0, 0}, "Drag, lucky", 3},
        {0, 200, 50, {0, 1, 0, 0, 0}, "Glad to see you get even", 2},
    };
    // With seats 1 and 2 folded the remark must come from seat 3, and with only seat 1 folded from
    // seat 2. The player, seat 0, is still in both times but is not the one to speak.
    for (const Case& c : cases) {
        ShowdownFacts facts;
        facts.winnerSeat = 0;
        facts.winnerValue = 805;
        facts.playerMoney = c.money;
        facts.startingStake = 250;
        facts.pot = c.pot;
        facts.speechOn = true;
        facts.seatFolded = c.folded;
        SeatRemark remark = showdownRemark(facts, c.r);
        EXPECT_EQ(remark.line, c.line) << c.r << " " << c.money << " " << c.pot;
        EXPECT_EQ(remark.seat, c.seat) << c.r << " " << c.money << " " << c.pot;
    }
}

TEST(DrawShowdownRemark, AComputerSeatWinningSaysItsOwnLine) {
    struct Case {
        int r;
        bool speech;
        std::int16_t value;
        float pot;
        const char* line;
    };
    // With speech on, r 7 or a value over 300 adds the laugh, so 301 laughs and 300 does not. With
    // speech off even r 7 and 805 together leave it out. The little pots line needs r 2 and a pot
    // under 500: 499 gets it, while 500 falls back to the usual line.
    const Case cases[] = {
        {0, false, 214, 100, "Read 'em and weep"},
        {0, true, 214, 100, "Read em and weep"},
        {7, true, 214, 100, "Read em and weep  ha ha ha ha ha ha"},
        {0, true, 301, 100, "Read em and weep  ha ha ha ha ha ha"},
        {0, true, 300, 100, "Read em and weep"},
        {7, false, 805, 100, "Read 'em and weep"},
        {1, true, 805, 100, "You gotta let me win sometime"},
        {2, true, 805, 499, "I win all the little pots"},
        {2, true, 110, 500, "Read em and weep"},
    };
    for (const Case& c : cases) {
        ShowdownFacts facts;
        facts.winnerSeat = 3;
        facts.winnerValue = c.value;
        facts.startingStake = 250;
        facts.pot = c.pot;
        facts.speechOn = c.speech;
        SeatRemark remark = showdownRemark(facts, c.r);
        EXPECT_EQ(remark.line, c.line) << c.r << " " << c.value << " " << c.pot;
        EXPECT_EQ(remark.seat, 3);
    }
}

TEST(DeadMansHandLine, AcesAndEightsArrangedFirstAndThird) {
    struct Case {
        const char* held;
        bool dead;
    };
    // The first two hands hold the same two pair dealt in different orders, so the answer has to
    // rest on the arranged cards. The rest come close and must fail: aces and sevens with an eight
    // left over, a lone pair of aces beside an eight, aces full of eights and eights full of aces.
    const Case cases[] = {
        {"Ad 8c Ah 8s 2d", true},  {"8d Kc 8h As Ac", true},  {"Ad Ac 7h 7s 8d", false},
        {"Ad Ac 8h 5s 2d", false}, {"Ad Ac Ah 8s 8d", false}, {"8d 8c 8h As Ac", false},
    };
    for (const Case& c : cases) {
        Scoring winning = evaluateHand(stud::testing::seat(c.held), true);
        // An empty result compares equal to the empty text, so one check serves the hands that
        // match and those that do not.
        EXPECT_EQ(deadMansHandLine(winning, true),
                  c.dead ? "Aces and eights      dead man's hand" : "")
            << c.held;
        EXPECT_EQ(deadMansHandLine(winning, false), c.dead ? "A's and 8's - Dead man's hand" : "")
            << c.held;
    }
}

// The rows sit on both sides of the limits. For the player's win with r 0, a value of 99 draws the
// remark and 100 does not; with r 1, a call of 51 does and 50, five times the big bet, does not. A
// computer seat speaks at 99 and is silent from 100 up, whatever r is.
TEST(DrawFoldWinRemark, ByWinnerDrawAndHand) {
    struct Case {
        int winner, r;
        std::int16_t playerValue, winnerValue;
        std::int32_t toCall;
        bool speech;
        const char* line;
    };
    // The big bet is 10, and seat 2 folded last.
    const Case cases[] = {
        {0, 0, 99, 99, 0, false, "Did you pair your hold card?"},
        {0, 0, 100, 100, 0, false, ""},
        {0, 1, 110, 110, 51, false, "Too rich for my blood"},
        {0, 1, 110, 110, 50, false, ""},
        {0, 2, 805, 805, 0, false, "I think you had me beat"},
        {0, 3, 110, 110, 0, false, "I'd rather be lucky than good too"},
        {0, 4, 10, 10, 0, false, ""},
        {4, 0, 0, 99, 0, false, "You gotta pay if you want to see 'em"},
        {4, 1, 0, 99, 0, false, "No dough, no show"},
        {4, 1, 0, 99, 0, true, "No doe, no show"},
        {4, 2, 0, 99, 0, false, ""},
        {4, 3, 0, 99, 0, false, "You can't win if you don't stay in"},
        {4, 4, 0, 99, 0, false, ""},
        {4, 5, 0, 99, 0, false, "Were you raised in a hen house?"},
        {4, 6, 0, 99, 0, false, "Run Rabbit, run"},
        {4, 7, 0, 99, 0, false, "Thank you, thank you"},
        {4, 9, 0, 99, 0, false, ""},
        // A computer seat holding a pair or better says nothing.
        {4, 0, 0, 100, 0, false, ""},
        {4, 7, 0, 805, 0, true, ""},
    };
    for (const Case& c : cases) {
        FoldWinFacts facts;
        facts.winnerSeat = c.winner;
        facts.lastFolder = 2;
        facts.playerValue = c.playerValue;
        facts.winnerValue = c.winnerValue;
        facts.toCall = c.toCall;
        facts.bigBet = 10;
        facts.speechOn = c.speech;
        SeatRemark remark = foldWinRemark(facts, c.r);
        EXPECT_EQ(remark.line, c.line) << c.winner << " r " << c.r << " " << c.winnerValue;
        // The seat is checked for the silent cases too: an empty line still comes with the seat
        // that would have spoken, the last folder when the player wins and otherwise the winner.
        EXPECT_EQ(remark.seat, c.winner == 0 ? 2 : c.winner);
    }
}

TEST(HumanBluffed, ThePlayerTookAPotOver500WithLessThanJacks) {
    struct Case {
        int winner;
        float pot;
        std::int16_t playerValue;
        bool bluffed;
    };
    // Each limit has its own row: 501 with a value of 110 counts as a bluff, a value of 111 does
    // not even for a pot of 600, and a pot of exactly 500 does not. The last row shows that a
    // computer seat's win leaves the player unmarked.
    const Case cases[] = {
        {0, 600, 13, true},  {0, 501, 110, true}, {0, 600, 111, false},
        {0, 500, 13, false}, {3, 600, 13, false},
    };
    for (const Case& c : cases) {
        FoldWinFacts facts;
        facts.winnerSeat = c.winner;
        facts.pot = c.pot;
        facts.playerValue = c.playerValue;
        EXPECT_EQ(humanBluffed(facts), c.bluffed)
            << c.winner << " " << c.pot << " " << c.playerValue;
    }
}

}  // namespace
}  // namespace ega::draw
