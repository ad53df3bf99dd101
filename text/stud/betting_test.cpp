/*
 * Checks the pure functions behind the amount box, the cap on an opening bet and the words of a
 * fold, with tables of inputs and expected results. No table or screen is set up, since the
 * functions take all they need as arguments. The checks do not stop at a failure, and the text
 * streamed after them tells which case it was.
 */
#include <gtest/gtest.h>

#include "text/stud/module.h"
#include "text/stud/stud.h"

namespace text::stud {
namespace {

TEST(AmountBox, OffersNoMoreThanTheMoneyAndStartsBetweenItsLimits) {
    struct Case {
        const char* name;
        double maximum;
        float money;
        std::int16_t ante;
        std::int32_t lastAmount;
        AmountLimits limits;
    };
    // Expected limits are listed as minimum, maximum, start. In the last case money 40 lowers both
    // the maximum of 500 and the start of 300 to 40.
    const Case cases[] = {
        {"a bet at the $5 table", 5, 245, 5, 5, {5, 5, 5}},
        {"$3 at ante 10", 100, 3, 10, 10, {3, 3, 3}},
        {"a start below the ante raised to it", 100, 245, 10, 0, {10, 100, 10}},
        // A round that closed on a call of 20 leaves 20 to start from.
        {"a start above the table limit lowered to it", 10, 245, 10, 20, {10, 10, 10}},
        // Money 15 and 10 to call leave 5 to raise: the least is 5 too, not the ante.
        {"a raise smaller than the ante", 5, 15, 10, 10, {5, 5, 5}},
        {"a start above the money", 500, 40, 5, 300, {5, 40, 40}},
    };
    for (const Case& c : cases) {
        const AmountLimits got = amountLimits(c.maximum, c.money, c.ante, c.lastAmount);
        EXPECT_EQ(got.minimum, c.limits.minimum) << c.name;
        EXPECT_EQ(got.maximum, c.limits.maximum) << c.name;
        EXPECT_EQ(got.start, c.limits.start) << c.name;
    }
}

TEST(OpeningCap, LowersToThePotTheMoneyTheLimitAndThePlayersTopBet) {
    struct Case {
        float bet, pot, money, limit;
        std::int16_t humanTopBet;
        float capped;
    };
    // A different bound decides each time: the limit 5, the pot 25, the money 12, the player's top
    // bet 10, and lastly the floor of 0 under money of -20.
    const Case cases[] = {
        {50, 25, 245, 5, 30000, 5},      {50, 25, 245, 30000, 30000, 25},
        {50, 500, 12, 30000, 30000, 12}, {500, 1000, 2000, 30000, 10, 10},
        {5, 25, -20, 5, 30000, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(capOpeningBet(c.bet, c.pot, c.money, c.limit, c.humanTopBet), c.capped)
            << c.bet << " " << c.pot << " " << c.money;
}

TEST(FoldRemark, TheDrawPicksTheWordsInTheirOrder) {
    struct Case {
        int r, raiseCount, foldedCount, bettorShowing;
        std::int32_t toCall;
        int openerShowing;
        const char* seatText;
        const char* message;
    };
    // The draw r picks the remark and the other values pick between its wordings. With r 3 a call
    // of 5 brings the question to Doda and a call of 11 the complaint about the price; with r 5
    // the opener's showing value of 14 or 113 decides.
    const Case cases[] = {
        {0, 0, 0, 14, 5, 14, " Beats me! ", ""},
        {1, 2, 1, 14, 5, 14, "", "Let me out of this mess!"},
        {1, 2, 2, 14, 5, 14, "", ""},
        {3, 1, 0, 14, 5, 14, "", "What are you so proud of, Doda?"},
        {3, 1, 0, 14, 11, 14, "", "Too rich for my blood!"},
        {3, 0, 0, 113, 10, 14, "", ""},
        {5, 0, 0, 14, 5, 14, " I'm gone! ", ""},
        {5, 0, 0, 14, 5, 113, "I'm out of here!", ""},
        {5, 0, 0, 14, 5, 100, "", ""},
        {6, 0, 0, 14, 5, 113, " Can't stay! ", ""},
        {6, 0, 0, 14, 5, 14, "", ""},
    };
    for (const Case& c : cases) {
        const FoldRemark got = foldRemark(c.r, c.raiseCount, c.foldedCount, c.bettorShowing,
                                          c.toCall, 5, c.openerShowing, "Doda");
        EXPECT_EQ(got.seatText, c.seatText) << c.r;
        EXPECT_EQ(got.message, c.message) << c.r;
    }
}

}  // namespace
}  // namespace text::stud
