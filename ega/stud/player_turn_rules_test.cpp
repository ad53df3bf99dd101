/*
 * Table-driven checks of the betting-turn arithmetic, with rows placed on and just beside the
 * points where a result changes.
 */
#include "ega/stud/player_turn_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace ega::stud {
namespace {

// Any value but 5 and 10 selects the pot-limit formula, where the number itself plays no part in
// the result.
constexpr float potLimit = 30000;

TEST(ActionLimit, CapsTheRaiseByTheTableLimitOrByThePotAfterTheCall) {
    struct Case {
        float toCall, tableLimit, pot, limit;
    };
    // On a limit table the pot of 40 is ignored; at pot limit 100 to call and 400 in the pot give
    // 2 * 100 + 400 = 600.
    const Case cases[] = {
        {2, 5, 40, 7},
        {0, 10, 40, 10},
        {100, potLimit, 400, 600},
        {0, potLimit, 50, 50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(actionLimit(c.toCall, c.tableLimit, c.pot), c.limit) << c.toCall;
}

TEST(ChipLabel, ShowsTheBetTheCallOrOnlyThePartAboveTheCall) {
    struct Case {
        bool opening;
        float betAmount, toCall;
        const char* word;
        float amount;
    };
    // An opening turn says Bet even at 0. An amount equal to toCall is still a call, and 7 against
    // 5 shows only the 2 on top.
    const Case cases[] = {
        {true, 0, 0, "Bet ", 0},   {true, 7, 0, "Bet ", 7},    {false, 3, 5, "Call ", 3},
        {false, 5, 5, "Call ", 5}, {false, 7, 5, "Raise ", 2},
    };
    for (const auto& c : cases) {
        ChipLabel label = chipLabel(c.opening, c.betAmount, c.toCall);
        EXPECT_EQ(std::string(label.word), c.word) << c.betAmount;
        EXPECT_EQ(label.amount, c.amount) << c.betAmount;
    }
}

TEST(RackChipsGone, TakesAChipAwayJustBelowWhatItAndTheSmallerChipsNeed) {
    struct Case {
        float money;
        int ante, smallBet, bigBet, before, after;
    };
    // The last row needs the old count: 1000 covers every chip, so the thresholds alone give 0 and
    // the earlier 2 must win.
    const Case cases[] = {
        // $5 table: 33, 8, 3 and 1 are the money each chip needs.
        {33, 1, 2, 5, 0, 0},
        {32, 1, 2, 5, 0, 1},
        {8, 1, 2, 5, 0, 1},
        {7, 1, 2, 5, 0, 2},
        {3, 1, 2, 5, 0, 2},
        {2, 1, 2, 5, 0, 3},
        {1, 1, 2, 5, 0, 3},
        {0.5f, 1, 2, 5, 0, 4},
        {-20, 1, 2, 5, 0, 4},
        // Pot-limit table: 660, 160, 60 and 10.
        {660, 10, 50, 100, 0, 0},
        {659, 10, 50, 100, 0, 1},
        {159, 10, 50, 100, 0, 2},
        {59, 10, 50, 100, 0, 3},
        {9, 10, 50, 100, 0, 4},
        // A spot once blacked out stays so.
        {1000, 10, 50, 100, 2, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rackChipsGone(c.money, c.ante, c.smallBet, c.bigBet, c.before), c.after)
            << c.money;
    }
}

TEST(IdlePromptDue, ComesAfterMoreThanTenSecondsAlsoAcrossMidnight) {
    struct Case {
        std::int32_t now, promptTime;
        bool due;
    };
    // Exactly 10 seconds is not enough. A prompt at 86395 came 5 seconds before midnight, so
    // second 5 makes 10 passed and second 6 makes 11.
    const Case cases[] = {
        {1010, 1000, false},
        {1011, 1000, true},
        {5, 86395, false},
        {6, 86395, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(idlePromptDue(c.now, c.promptTime), c.due) << c.now << " " << c.promptTime;
}

}  // namespace
}  // namespace ega::stud
