/*
 * Checks the fold-win remarks by filling in the facts of a finished hand from a table and
 * comparing the line and the speaking seat. Draws are given as plain numbers, so nothing here is
 * random.
 */
#include "ega/holdem/showdown_rules.h"

#include <gtest/gtest.h>

namespace ega::holdem {
namespace {

// The $5 table: a big bet of 5, so five big bets are 25 and ten are 50.
TEST(HoldemFoldWinRemark, ThePlayersWinIsRemarkedOnByTheLastFolderTheOthersByTheWinner) {
    // An empty line in a case stands for no remark; the seat is still checked for it.
    struct Case {
        int winner, r;
        std::int16_t playerValue;
        std::int32_t toCall;
        bool speech;
        const char* line;
    };
    // The conditions are tried on both sides of their limits: hand values 99 and 100, calls of 51
    // and 50 for ten big bets, and 25 and 24 for five.
    const Case cases[] = {
        {0, 0, 99, 0, false, "Good hold cards, huh?"},
        {0, 0, 100, 0, false, ""},
        {0, 1, 0, 51, false, "Too rich for my blood"},
        {0, 1, 0, 50, false, ""},
        {0, 2, 300, 0, false, "I think you had me beat"},
        {0, 3, 0, 25, false, "You stole this pot"},
        {0, 3, 0, 24, false, ""},
        {0, 4, 0, 0, false, ""},
        {2, 0, 0, 0, false, "You gotta pay if you want to see 'em"},
        {2, 1, 0, 0, false, "No dough, no show"},
        {2, 1, 0, 0, true, "No doe, no show"},
        {2, 2, 0, 0, false, ""},
        {2, 3, 0, 0, false, "You can't win if you don't stay in"},
        {2, 4, 0, 0, false, "Run Rabbit, run"},
        {2, 5, 0, 0, false, "Were you raised in a hen house?"},
        {2, 6, 0, 0, false, ""},
        {2, 7, 0, 0, false, "Thank you, thank you"},
    };
    for (const Case& c : cases) {
        stud::FoldWinFacts facts;
        facts.winnerSeat = c.winner;
        // The last folder is seat 3 and the winning opponent seat 2, so a remark credited to the
        // wrong one of them shows.
        facts.lastFolder = 3;
        facts.playerValue = c.playerValue;
        facts.toCall = c.toCall;
        facts.bigBet = 5;
        facts.speechOn = c.speech;
        stud::SeatRemark remark = holdem::foldWinRemark(facts, c.r);
        EXPECT_EQ(remark.line, c.line) << c.winner << " " << c.r;
        EXPECT_EQ(remark.seat, c.winner == 0 ? 3 : c.winner) << c.winner << " " << c.r;
    }
}

}  // namespace
}  // namespace ega::holdem
