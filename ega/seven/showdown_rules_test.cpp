/*
 * Checks the three line choosers by handing them fixed draws, so no random source is needed and
 * each result can be repeated. The tables hold inputs on both sides of a threshold, and the
 * showdown test covers a player's win and a computer seat's win in turn.
 */
#include "ega/seven/showdown_rules.h"

#include <gtest/gtest.h>

namespace ega::seven {
namespace {

TEST(RoundOverLine, ByRoundAndDraw) {
    struct Case {
        int cardRound, r;
        const char* line;
    };
    // Draws 7 and 8 lie on either side of the limit for rounds 2 to 4, draws 4 and 5 on either
    // side of the switch in round 5. Round 6 must stay silent at both ends of the range.
    const Case cases[] = {
        {2, 7, ""},
        {2, 8, "Pot's right, cards coming"},
        {4, 9, "Pot's right, cards coming"},
        {4, 0, ""},
        {5, 0, "Down and dirty"},
        {5, 4, "Down and dirty"},
        {5, 5, "Last card"},
        {5, 9, "Last card"},
        {6, 0, ""},
        {6, 9, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundOverLine(c.cardRound, c.r), c.line) << c.cardRound << " " << c.r;
}

TEST(SevenFoldWinRemark, ThePlayersWinIsRemarkedOnByTheLastFolder) {
    struct Case {
        int r;
        std::int16_t playerValue;
        int cardRound;
        const char* line;
    };
    // Values 99 and 100 straddle the limit for an empty hand; rounds 5 and 4 straddle the one for
    // the bluff remark.
    const Case cases[] = {
        {0, 99, 3, "Good hold cards, huh?"},
        {0, 100, 3, ""},
        {4, 99, 5, "You're bluff worked"},
        {4, 99, 4, ""},
        {3, 300, 6, "I'd rather be lucky than good too"},
    };
    for (const Case& c : cases) {
        FoldWinFacts facts;
        facts.winnerSeat = 0;
        facts.lastFolder = 3;
        facts.playerValue = c.playerValue;
        facts.cardRound = c.cardRound;
        facts.bestShowing = 200;
        SeatRemark remark = foldWinRemark(facts, c.r);
        EXPECT_EQ(remark.line, c.line) << c.r << " " << c.playerValue << " " << c.cardRound;
        // Expected for the silent rows as well, since the seat does not depend on a line being
        // found.
        EXPECT_EQ(remark.seat, 3);
    }
}

TEST(SevenShowdownRemark, TheWinnersLinesAreSevenCardStudsOwn) {
    ShowdownFacts player;
    player.winnerSeat = 0;
    player.playerMoney = 300;
    player.startingStake = 250;
    // Seat 1 has folded, so the remark has to come from seat 2.
    player.seatFolded = {0, 1, 0, 0, 0};
    EXPECT_EQ(showdownRemark(player, 2).line, "Everyone has to win sometime");
    EXPECT_EQ(showdownRemark(player, 4).line, "You sure are lucky");
    EXPECT_EQ(showdownRemark(player, 4).seat, 2);
    ShowdownFacts computer;
    computer.winnerSeat = 3;
    // 301 is the lowest value that earns the laugh on draw 0, and only with speech on.
    computer.winnerValue = 301;
    computer.speechOn = true;
    computer.pot = 600;
    EXPECT_EQ(showdownRemark(computer, 0).line, "Read em and weep ha ha ha ha ha ha");
    EXPECT_EQ(showdownRemark(computer, 0).seat, 3);
}

}  // namespace
}  // namespace ega::seven
