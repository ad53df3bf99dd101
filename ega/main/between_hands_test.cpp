/*
 * Runs the steps taken between two hands one at a time, each on a fresh emulated machine and
 * shared block. A test sets the block's seat fields, calls one step through Pass and reads the
 * outcome back from the same block, or from gameToPlay for the game choice. Random steps are
 * repeated over many seeds or passes, so the tests check the range of outcomes and not one fixed
 * sequence.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ega/main/quilega.h"

namespace ega::main {
namespace {

// The using declarations make these members of Quilega public, so a test can run one step without
// playing a whole hand.
struct Pass : Quilega {
    using Quilega::chooseGame;
    using Quilega::gameToPlay;
    using Quilega::moveDealer;
    using Quilega::Quilega;
    using Quilega::seatOpponents;
    using Quilega::takeAntes;
    using Quilega::updateAwayOpponent;
};

platform::MachineConfig config(std::uint64_t seed) {
    platform::MachineConfig c;
    c.virtualClock = true;
    c.seed = seed;
    c.speechAvailable = false;
    return c;
}

struct Table {
    explicit Table(std::uint64_t seed = 1) : machine(config(seed)), pass(machine, block) {
        machine.dos().mapDrive('C', QUIL_EGA_DIST);
        machine.setVideoMode(platform::Machine::EgaMode);
        block.seatName = {"Zare", "Dorad", "Doda", "Reza", "Vudor"};
        block.dealerName = "Dadud Vovo";
        block.ante = 1;
        block.smallBet = 2;
        block.bigBet = 5;
        block.seatMoney.fill(250);
        block.pace = 3;
    }
    // Declaration order matters: pass is built from machine and block, so both must be constructed
    // before it and destroyed after it.
    platform::Machine machine;
    EgaSharedBlock block;
    Pass pass;
};

TEST(Seating, FourDistinctOpponentsWithStylesDrawnPerSeat) {
    std::map<std::string, std::set<int>> stylesOf;
    // A single seed shows just four opponents; the counts of names and styles are checked after
    // all 200 seeds have been gathered.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Table t(seed);
        t.pass.seatOpponents();
        std::set<std::string> names(t.block.seatName.begin(), t.block.seatName.end());
        ASSERT_EQ(names.size(), 5u) << seed;
        EXPECT_EQ(t.block.seatName[0], "Zare");
        EXPECT_EQ(t.block.seatStyle[0], 0);
        for (int s = 1; s <= 4; ++s) {
            ASSERT_LE(t.block.seatStyle[s], 2);
            stylesOf[t.block.seatName[s]].insert(t.block.seatStyle[s]);
        }
    }
    // Seven characters seated (never the player's namesake), each with every style by turns.
    EXPECT_EQ(stylesOf.size(), 7u);
    for (const auto& [name, styles] : stylesOf)
        EXPECT_EQ(styles.size(), 3u) << name;
}

TEST(Dealer, MovesPastSeatsAwayOrOut) {
    struct Case {
        std::int16_t from;
        std::array<std::int16_t, 5> away, out;
        std::int16_t to;
    };
    // The third case starts at 0, skips seat 1 (away) and seat 2 (out), and stops at 3. The fourth
    // starts at 3, skips 4, wraps to 0, which is out, and stops at 1.
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 1}, {4, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0},
        {0, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, 3}, {3, {0, 0, 0, 0, 1}, {1, 0, 0, 0, 0}, 1},
        {2, {0, 0, 0, 1, 0}, {0, 1, 0, 0, 1}, 0},
    };
    for (const Case& c : cases) {
        Table t;
        t.block.dealerSeat = c.from;
        t.block.seatAway = c.away;
        t.block.seatOut = c.out;
        t.pass.moveDealer();
        EXPECT_EQ(t.block.dealerSeat, c.to) << c.from;
    }
}

TEST(GameChoice, OneGameOrTheComputerDealersChoice) {
    for (std::int16_t game = 1; game <= 4; ++game) {
        Table t;
        t.block.gameSelection = game;
        EXPECT_TRUE(t.pass.chooseGame());
        EXPECT_EQ(t.pass.gameToPlay, game);
    }
    // With gameSelection 0 the dealer in seat 2 picks, so the seeds together must produce all four
    // games.
    std::set<int> chosen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Table t(seed);
        t.block.gameSelection = 0;
        t.block.dealerSeat = 2;
        EXPECT_TRUE(t.pass.chooseGame());
        chosen.insert(t.pass.gameToPlay);
    }
    EXPECT_EQ(chosen, (std::set<int>{1, 2, 3, 4}));
}

TEST(Antes, OneEachOrTwiceWhenTwoSeatsPlay) {
    Table t;
    // Seats 0, 1 and 4 play for an ante of 1. Seat 1 still pays in full from 0.5 and goes to -0.5,
    // so the pot is 3.
    t.block.seatMoney = {250, 0.5f, 250, 250, 250};
    t.block.seatFolded = {0, 0, 1, 1, 0};
    t.block.foldedCount = 2;
    t.pass.takeAntes();
    EXPECT_EQ(t.block.pot, 3);
    EXPECT_EQ(t.block.seatMoney,
              (SeatArray<float>{249, -0.5f, 250, 250, 249}));  // seat 1 on its marker

    // Three folded seats leave two players, who pay 2 each: 250 becomes 248 and the pot is 4.
    Table two;
    two.block.seatFolded = {0, 1, 1, 1, 0};
    two.block.foldedCount = 3;
    two.pass.takeAntes();
    EXPECT_EQ(two.block.pot, 4);
    EXPECT_EQ(two.block.seatMoney[0], 248);
    EXPECT_EQ(two.block.seatMoney[4], 248);
}

TEST(ComingsAndGoings, AnOpponentLeavesForTwoOrThreeHandsAndComesBack) {
    Table t;
    t.block.seatHands = {20, 20, 20, 20, 20};
    int leavings = 0, returns = 0;
    std::set<int> missed;
    int awayFor = 0;
    for (int pass = 0; pass < 600; ++pass) {
        bool wasAway = t.block.awaySeat != 0;
        // Folded seats stop an opponent from leaving, as the last test shows, so each pass starts
        // with none.
        t.block.foldedCount = 0;
        t.pass.updateAwayOpponent();
        if (!wasAway && t.block.awaySeat != 0) {
            ++leavings;
            // The count restarts on the leaving pass and is raised in that same pass, so leaving
            // counts as 1. The returning pass adds nothing.
            awayFor = 0;
        }
        if (t.block.awaySeat != 0) {
            ++awayFor;
            EXPECT_EQ(t.block.seatAway[t.block.awaySeat], 1);
        } else if (wasAway) {
            ++returns;
            missed.insert(awayFor);
        }
    }
    EXPECT_GT(leavings, 3);
    // The last opponent to leave may still be away when the 600 passes end.
    EXPECT_GE(returns, leavings - 1);
    for (int m : missed)
        EXPECT_TRUE(m == 3 || m == 4) << m;  // the leaving hand and two or three more
}

TEST(ComingsAndGoings, ASeatThatWentOutWhileAwayNeverComesBack) {
    Table t;
    t.block.awaySeat = 3;
    t.block.seatAway[3] = 1;
    t.block.seatOut[3] = 1;
    t.block.seatFolded[3] = 1;
    // The deals away already equal the length of the absence, so this one call has to end it.
    t.block.awayDeals = 2;
    t.block.awayLength = 2;
    t.pass.updateAwayOpponent();
    EXPECT_EQ(t.block.awaySeat, 0);
    EXPECT_EQ(t.block.seatAway[3], 0);
    EXPECT_EQ(t.block.seatFolded[3], 1);  // not dealt in
    EXPECT_FALSE(t.machine.screenContains("Deal me in"));
}

TEST(ComingsAndGoings, NobodyLeavesEarlyOrAtAThinTable) {
    for (std::int16_t hands : {std::int16_t{10}, std::int16_t{50}}) {
        Table t;
        t.block.seatHands = {hands, hands, hands, hands, hands};
        for (int pass = 0; pass < 300; ++pass) {
            // Each run isolates one reason to stay: too few hands at a full table, then enough
            // hands with two seats folded.
            t.block.foldedCount = hands == 10 ? 0 : 2;
            t.pass.updateAwayOpponent();
            ASSERT_EQ(t.block.awaySeat, 0);
        }
    }
}

}  // namespace
}  // namespace ega::main
