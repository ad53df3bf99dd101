/*
 * Runs both caps through tables in which a row is named after the rule it exercises, with the
 * expected amount and limit written out beside the inputs. The functions keep no state, so rows
 * can be added or reordered freely.
 */
#include "ega/stud/bet_caps.h"

#include <gtest/gtest.h>

namespace ega::stud {
namespace {

TEST(BetCaps, AnOpeningBetIsHeldByThePotTheMoneyTheLimitAndThePlayersLargestBet) {
    struct Case {
        const char* what;
        float bet, pot, money, tableLimit;
        std::int16_t topBet, ownValue, strong;
        float want, maxBet;
    };
    // The rows with a table limit of 30000 are at the pot-limit table, so their maxBet equals the
    // pot of 400. Hand values 113 and 114 straddle the strength needed to pass the player's
    // largest bet; 150 is still held when the game asks for 200.
    const Case cases[] = {
        {"as judged", 5, 20, 250, 5, 10, 50, 114, 5, 5},
        {"the table limit", 10, 20, 250, 5, 10, 50, 114, 5, 5},
        {"the pot", 10, 7, 250, 10, 10, 50, 114, 7, 10},
        {"the money", 10, 20, 3, 10, 10, 50, 114, 3, 10},
        {"no money at all", 10, 20, -4, 10, 10, 50, 114, 0, 10},
        {"pot limit: the pot", 900, 400, 5000, 30000, 5000, 50, 114, 400, 400},
        {"the player's largest bet", 300, 400, 5000, 30000, 100, 113, 114, 100, 400},
        {"a strong hand passes it", 300, 400, 5000, 30000, 100, 114, 114, 300, 400},
        {"other games ask for more", 300, 400, 5000, 30000, 100, 150, 200, 100, 400},
    };
    for (const Case& c : cases) {
        OpeningCap cap =
            capOpeningBet(c.bet, c.pot, c.money, c.tableLimit, c.topBet, c.ownValue, c.strong);
        // Exact comparison works because the amounts are whole numbers that a float holds without
        // rounding.
        EXPECT_EQ(cap.betAmount, c.want) << c.what;
        EXPECT_EQ(cap.maxBet, c.maxBet) << c.what;
    }
}

TEST(BetCaps, AFacingBetIsHeldByTheLimitThePotTheMoneyAndTheThirdRaise) {
    struct Case {
        const char* what;
        float bet;
        std::int32_t toCall;
        float pot, money, tableLimit;
        std::int16_t raiseCount;
        float want, maxBet;
        std::int32_t raise;
        bool marker;
    };
    // Owing 5 at a limit of 5 allows 10 in all, the call plus one raise. In the pot-limit row the
    // limit is 45, but the pot of 25 cuts the bet further, leaving a raise of 15 over the call of
    // 10. With money of 8 a short raise of 3 is still a raise.
    const Case cases[] = {
        {"a call", 5, 5, 30, 250, 5, 0, 5, 10, 0, false},
        {"a raise", 10, 5, 30, 250, 5, 0, 10, 10, 5, false},
        {"a raise past the limit", 20, 5, 30, 250, 5, 0, 10, 10, 5, false},
        {"the fourth raise is a call", 10, 5, 30, 250, 5, 3, 5, 10, 0, false},
        {"a raise past the pot", 40, 10, 25, 250, 30000, 0, 25, 45, 15, false},
        {"short: all it has", 10, 5, 30, 8, 5, 0, 8, 10, 3, false},
        {"short of the call: on the marker", 10, 5, 30, 2, 5, 0, 5, 10, 0, true},
        {"a fold stays a fold", 0, 5, 30, 2, 5, 0, 0, 10, 0, false},
    };
    for (const Case& c : cases) {
        // The incoming raise is 0, so the rows expecting 0 show that a call or a fold leaves it
        // alone.
        FacingCap cap =
            capFacingBet(c.bet, c.toCall, c.pot, c.money, c.tableLimit, c.raiseCount, 0);
        EXPECT_EQ(cap.betAmount, c.want) << c.what;
        EXPECT_EQ(cap.maxBet, c.maxBet) << c.what;
        EXPECT_EQ(cap.raiseAmount, c.raise) << c.what;
        EXPECT_EQ(cap.onMarker, c.marker) << c.what;
    }
}

}  // namespace
}  // namespace ega::stud
