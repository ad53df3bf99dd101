/*
 * Checks the showdown search, the payment of split pots and the remarks. Hands written as card
 * text go through evaluateHand first, so those cases depend on the evaluation and its card
 * arrangement as well as on the rule under test. The payment and remark cases pass plain numbers
 * and draws directly, which keeps them free of chance. Many rows come in pairs on either side of a
 * limit, so a change from < to <= shows up as a failure.
 */
#include "ega/stud/showdown_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "ega/stud/evaluation.h"
#include "ega/stud/test_cards.h"

namespace ega::stud {
namespace {

using testing::seat;

// The five seats scored as the showdown scores them, and its search for the pot's winners.
TieSearch showdownOf(const std::array<const char*, 5>& hands) {
    std::array<std::int16_t, 5> values{};
    // Six rows because the arrangement has room for seats 0..5; the search reads only the first
    // five, and the last stays empty.
    std::array<SeatCards, 6> arranged{};
    for (std::size_t s = 0; s < 5; ++s) {
        HandState state;
        // An empty text means the seat has folded. The search needs such a seat to have value 0,
        // or it could win or share the pot.
        state.seatFolded = std::string_view(hands[s]).empty() ? 1 : 0;
        Scoring scoring = evaluateHand(seat(hands[s]), state);
        values[s] = scoring.seatValue;
        arranged[s] = scoring.arrangedCards;
    }
    // Places 0 to 4 take in all five cards. The search adds ranks alone, so hands that differ only
    // in suit remain level.
    return searchHighest(values, arranged, 0, 4);
}

TEST(Showdown, EqualValuesAreSettledCardByCardOrSplit) {
    struct Case {
        const char* why;
        std::array<const char*, 5> hands;
        int winner;
        std::array<std::int16_t, 5> sharing;  // no marks when one seat takes the pot
    };
    // In the second case both seats hold kings, a 9 and a 7, and only the 3 against the 2
    // separates them, so the search must compare once more after adding the last card. In the two
    // cases of three level ace-high hands, seat 3's four sevens beat them all; once seat 3 has
    // folded, the three share the pot.
    const Case cases[] = {
        {"the first odd card decides", {"", "Kd Kc Qh Js Td", "", "Ks 2d Kh 7c Ad", ""}, 3, {}},
        {"the last odd card decides", {"Kd Kc 9h 7s 3d", "", "", "", "Kh 9c Ks 7d 2c"}, 0, {}},
        {"equal top pairs: the lower pair decides",
         {"", "Ad Ac 8h 8s Kd", "Ah As 9h 9s 2c", "", ""},
         2,
         {}},
        {"a better hand wins from a higher seat",
         {"Ad Ac Kh Ks Qd", "", "", "", "2d 2c 2h 3s 4d"},
         4,
         {}},
        {"identical ranks split",
         {"", "Kd Kc 9h 7s 2d", "", "Kh 9c Ks 7d 2c", ""},
         1,
         {0, 1, 0, 1, 0}},
        {"five-high straights are equal",
         {"Ad 2c 3h 4s 5d", "Ac 2d 3s 4h 5c", "", "", ""},
         0,
         {1, 1, 0, 0, 0}},
        {"three ways",
         {"", "Ad Kc Qh Js 9d", "Ac Kh Qs Jd 9c", "Qc 7d 7c 7h 7s", "Ah Ks Qd Jc 9h"},
         3,
         {}},
        {"three ways, the better hand folded",
         {"", "Ad Kc Qh Js 9d", "Ac Kh Qs Jd 9c", "", "Ah Ks Qd Jc 9h"},
         1,
         {0, 1, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        TieSearch t = showdownOf(c.hands);
        // Marks are expected only for a split, so an empty array also means that tieOpen must end
        // at 0.
        bool split = c.sharing != std::array<std::int16_t, 5>{};
        EXPECT_EQ(t.tieOpen, split ? 1 : 0) << c.why;
        // In a split this is the lowest of the sharing seats, since a later seat replaces the best
        // one only with a higher value.
        EXPECT_EQ(t.best, c.winner) << c.why;
        // A tie that a later card settles must leave no marks behind, or seats already beaten
        // would be paid.
        EXPECT_EQ(t.tieFlag, c.sharing) << c.why;
    }
}

TEST(SplitPot, EachNewBalanceIsCutDownToWholeDollars) {
    struct Case {
        std::array<float, 5> money;
        float pot;
        std::array<std::int16_t, 5> sharing;
        std::array<float, 5> after;
    };
    // Shares of 12.5 turn 100 into 112 and -20 into -8, both downward. A third of 100 takes 10 to
    // 43.33 and so to 43, while 30 between two divides evenly and loses nothing.
    const Case cases[] = {
        {{100, 100, 50, 0, 0}, 25, {1, 1, 0, 0, 0}, {112, 112, 50, 0, 0}},
        {{0, -20, 100, 0, 0}, 25, {0, 1, 1, 0, 0}, {0, -8, 112, 0, 0}},
        {{-100, 30, 0, 0, 0}, 30, {1, 1, 0, 0, 0}, {-85, 45, 0, 0, 0}},
        {{10, 0, 10, 0, 10}, 100, {1, 0, 1, 0, 1}, {43, 0, 43, 0, 43}},
        {{4000, 4000, 4000, 4000, 4000},
         30000,
         {1, 1, 1, 1, 1},
         {10000, 10000, 10000, 10000, 10000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitPot(c.money, c.pot, c.sharing), c.after) << c.pot;
}

TEST(SplitPot, PaysNoMoreThanThePotOnOrOffTheMarker) {
    // The balances are whole dollars, some below zero. A starting balance with cents would lose
    // those too, and the lower bound checked below would no longer hold.
    const std::array<float, 5> money = {-20, 37, 250, -1234, 29999};
    for (int sharers = 2; sharers <= 5; ++sharers) {
        std::array<std::int16_t, 5> sharing{};
        for (int s = 0; s < sharers; ++s)
            sharing[static_cast<std::size_t>(s)] = 1;
        for (int pot = 0; pot <= 300; ++pot) {
            std::array<float, 5> after = splitPot(money, static_cast<float>(pot), sharing);
            float paid = 0;
            for (std::size_t s = 0; s < 5; ++s) {
                // A number equal to its own truncation is whole, whichever side of zero it lies
                // on.
                EXPECT_EQ(after[s], std::trunc(after[s]));
                paid += after[s] - money[s];
            }
            // Rounding down takes less than one dollar from each sharer, so the sum paid lies
            // above pot - sharers and never exceeds the pot. Cutting toward zero would break the
            // upper bound for the seat at -20: with a pot of 25 between two it would reach -7, a
            // gain of 13 from a share of 12.5.
            EXPECT_LE(paid, static_cast<float>(pot)) << pot << " among " << sharers;
            EXPECT_GT(paid, static_cast<float>(pot - sharers)) << pot << " among " << sharers;
        }
    }
}

TEST(SplitPotLine, NamesJoinedWithCommasAndAnAnd) {
    // Two names have a single separator, which becomes the "and", so no comma is left.
    EXPECT_EQ(splitPotLine({"Vudor", "Raro"}), "Split pot between Vudor and Raro");
    EXPECT_EQ(splitPotLine({"Dorad", "Vudor", "Raro"}), "Split pot between Dorad, Vudor and Raro");
    EXPECT_EQ(splitPotLine({"Ann", "Doda", "Reza", "Zare"}),
              "Split pot between Ann, Doda, Reza and Zare");
}

TEST(ShowdownRemark, ThePlayerWinning) {
    struct Case {
        int r;
        // The money is what the player had before the pot: 200 + 50 reaches the stake and 200 + 49
        // does not, while a player already at 250 is not below it and gets the plain line.
        float money, pot;
        // Index 0 is the player. With seat 1 folded seat 2 speaks, and with seats 1 to 3 folded
        // seat 4 does.
        std::array<std::int16_t, 5> folded;
        const char* line;
        int seat;
    };
    // The stake is 250 throughout.
    const Case cases[] = {
        {0, 300, 40, {}, "Drag, lucky", 1},
        {0, 200, 50, {0, 1, 0, 0, 0}, "Glad to see you get even", 2},
        {0, 200, 49, {0, 1, 1, 1, 0}, "Drag, lucky", 4},
        {0, 250, 100, {}, "Drag, lucky", 1},
        {2, 200, 50, {}, "Even the suckers have to win sometime", 1},
        {3, 300, 1001, {}, "You win all the big pots", 1},
        {3, 300, 1000, {}, "Drag, lucky", 1},
        {4, 200, 60, {}, "I never saw anyone so lucky", 1},
        {14, 300, 40, {}, "Drag, lucky", 1},
    };
    for (const Case& c : cases) {
        ShowdownFacts facts;
        facts.winnerSeat = 0;
        // The value is read only when a computer seat wins, so it does not affect these cases.
        facts.winnerValue = 114;
        facts.playerMoney = c.money;
        facts.startingStake = 250;
        facts.pot = c.pot;
        facts.seatFolded = c.folded;
        SeatRemark remark = showdownRemark(facts, c.r);
        EXPECT_EQ(remark.line, c.line) << c.r << " " << c.money << " " << c.pot;
        EXPECT_EQ(remark.seat, c.seat) << c.r << " " << c.money << " " << c.pot;
    }
}

TEST(ShowdownRemark, AComputerSeatWinning) {
    struct Case {
        int r;
        bool speech;
        std::int16_t value;
        float pot;
        const char* line;
    };
    // The laugh needs both speech and a value over 300, so 302 has it and 214 does not. At 805 the
    // draw of 1 replaces the whole line, laugh included. A pot of 499 is still little and 500 is
    // not; draw 3 has no line of its own for a computer winner, however big the pot.
    const Case cases[] = {
        {0, false, 302, 100, "Read 'em and weep"},
        {0, true, 302, 100, "Read em and weep   ha ha ha ha ha"},
        {0, true, 214, 100, "Read em and weep"},
        {1, true, 805, 100, "You gotta let me win sometime"},
        {2, false, 110, 499, "I win all the little pots"},
        {2, false, 110, 500, "Read 'em and weep"},
        {3, false, 110, 2000, "Read 'em and weep"},
    };
    for (const Case& c : cases) {
        ShowdownFacts facts;
        facts.winnerSeat = 3;
        facts.winnerValue = c.value;
        facts.playerMoney = 0;
        facts.startingStake = 250;
        facts.pot = c.pot;
        facts.speechOn = c.speech;
        SeatRemark remark = showdownRemark(facts, c.r);
        EXPECT_EQ(remark.line, c.line) << c.r << " " << c.value << " " << c.pot;
        // A winning computer seat makes its own remark, whoever has folded.
        EXPECT_EQ(remark.seat, 3);
    }
}

TEST(FoldWinRemark, ByWinnerAndDraw) {
    struct Case {
        int winner, r;
        // These are compared with fixed limits: 99 passes and 100 fails for a winning player,
        // while a computer winner's draw of 5 needs bestShowing below 14.
        std::int16_t playerValue, bestShowing;
        std::int32_t toCall;
        bool speech;
        const char* line;
    };
    // The big bet is 5, and seat 2 folded last.
    const Case cases[] = {
        {0, 0, 99, 50, 0, false, "Did you pair your hold card?"},
        {0, 0, 100, 50, 0, false, ""},
        {0, 1, 110, 50, 26, false, "Too rich for my blood"},
        {0, 1, 110, 50, 25, false, ""},
        {0, 2, 110, 99, 0, false, "I think you had me beat"},
        {0, 2, 110, 100, 0, false, ""},
        {0, 3, 110, 100, 0, false, "I'd rather be lucky than good too"},
        {0, 5, 10, 10, 0, false, ""},
        {4, 0, 0, 0, 0, false, "You gotta pay if you want to see 'em"},
        {4, 1, 0, 0, 0, false, "No dough, no show"},
        {4, 1, 0, 0, 0, true, "No doe, no show"},
        {4, 2, 0, 0, 0, false, ""},
        {4, 3, 0, 0, 0, false, "You can't win if you don't stay in"},
        {4, 5, 0, 13, 0, false, "Were you raised in a hen house?"},
        {4, 5, 0, 14, 0, false, ""},
        {4, 6, 0, 0, 0, false, "Run Rabbit, run"},
        {4, 7, 0, 0, 0, false, "Thank you, thank you"},
        {4, 9, 0, 0, 0, false, ""},
    };
    for (const Case& c : cases) {
        FoldWinFacts facts;
        facts.winnerSeat = c.winner;
        facts.lastFolder = 2;
        facts.playerValue = c.playerValue;
        facts.toCall = c.toCall;
        // Five big bets make 25, so a toCall of 26 is too rich and 25 is not.
        facts.bigBet = 5;
        facts.bestShowing = c.bestShowing;
        facts.speechOn = c.speech;
        SeatRemark remark = foldWinRemark(facts, c.r);
        EXPECT_EQ(remark.line, c.line) << c.winner << " r " << c.r;
        // Checked for the empty lines too, since the seat is filled in even when nothing is said.
        // When the player wins, the last seat to fold speaks.
        EXPECT_EQ(remark.seat, c.winner == 0 ? 2 : c.winner);
    }
}

TEST(StoleBigPot, APotOver500WonByFoldingWithLessThanJacks) {
    // Each refusal changes one fact of this accepted case: the value rises to 111, the pot falls
    // to exactly 500, or another seat wins.
    EXPECT_TRUE(stoleBigPot(0, 600, 110));
    EXPECT_FALSE(stoleBigPot(0, 600, 111));
    EXPECT_FALSE(stoleBigPot(0, 500, 110));
    EXPECT_FALSE(stoleBigPot(3, 600, 110));
}

TEST(DeadMansHand, AcesAndEightsWhateverTheOddCard) {
    struct Case {
        const char* dealt;
        bool dead;
    };
    // The order of dealing must not matter, as the ranks are read after arranging. Aces and sevens
    // fail although the odd card is an eight; both full houses of aces and eights fail, and so
    // does a lone pair of eights beside an ace.
    const Case cases[] = {
        {"Ad 8c Ah 8s 2d", true},  {"8d Kc 8h As Ac", true},  {"Ad Ac 7h 7s 8d", false},
        {"Ad Ac Ah 8s 8d", false}, {"8d 8c 8h As Ac", false}, {"Ad 8c 3h 8s 2d", false},
    };
    for (const Case& c : cases) {
        Scoring s = evaluateHand(seat(c.dealt));
        EXPECT_EQ(deadMansHand(s.seatValue, s.rankValues[0], s.rankValues[2]), c.dead) << c.dealt;
    }
}

}  // namespace
}  // namespace ega::stud
