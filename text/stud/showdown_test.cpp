#include <gtest/gtest.h>

#include "ega/stud/showdown_rules.h"
#include "text/stud/first_bettor.h"
#include "text/stud/stud.h"
#include "text/stud/test_cards.h"

namespace text::stud {
namespace {

// The showdown's winner over the five-card values and their arrangements.
TieBreak showdownOf(const std::array<const char*, 5>& hands) {
    Scoring sc;
    for (std::size_t s = 0; s < 5; ++s) {
        const auto cards = test::cards(hands[s]);
        evaluateHand(sc, static_cast<int>(s), cards, 4, hands[s][0] == '\0');
    }
    return highestSeat(sc.showingValue, sc.sortedUpCards, 4);
}

TEST(Showdown, TheArrangedCardsBreakTiesAndEqualHandsShareThePot) {
    TieBreak t = showdownOf({"", "KH 9C KS 4D AC", "", "7C KD AH 8S KC", ""});
    EXPECT_EQ(t.best, 1) << "K K A 9 4 beats K K A 8 7";
    EXPECT_FALSE(t.tied);

    t = showdownOf({"KH 9C KS 4D AC", "", "KD 9D KC 4H AH", "2C 3D 4S 6H 8C", ""});
    EXPECT_EQ(t.best, 0);
    EXPECT_TRUE(t.tied);
    EXPECT_EQ(t.tieFlags, (SeatArray<std::int16_t>{1, 0, 1, 0, 0}));
}

TEST(Showdown, ASplitShareIsCutDownToWholeDollars) {
    const auto money = ega::stud::splitPot({100, -20, 50, 50, 50}, 25, {1, 1, 0, 0, 0});
    EXPECT_EQ(money[0], 112);
    EXPECT_EQ(money[1], -8) << "cut toward zero would pay out more than the pot";
    EXPECT_EQ(money[2], 50);
}

TEST(Showdown, TheRemarksInTheirOrderOfReplacement) {
    struct Case {
        const char* name;
        ShowdownRemarkFacts facts;
        int r;
        const char* remark;
    };
    const Case cases[] = {
        {"the player",
         {.winner = 0, .value = 110, .winnerMoney = 300, .startingStake = 250, .pot = 60},
         0,
         "Drag, lucky!"},
        {"even again",
         {.winner = 0, .value = 110, .winnerMoney = 200, .startingStake = 250, .pot = 60},
         0,
         "Glad to see you get even!"},
        {"a later draw replaces it",
         {.winner = 0, .value = 110, .winnerMoney = 200, .startingStake = 250, .pot = 60},
         4,
         "I never saw anyone so lucky!"},
        {"a computer seat", {.winner = 2, .value = 110, .pot = 600}, 2, "Read 'em and weep!"},
        {"a little pot", {.winner = 2, .value = 110, .pot = 400}, 2, "I win all the little pots!"},
        {"aces and eights",
         {.winner = 2, .value = 214, .rank0 = 14, .rank2 = 8, .pot = 400},
         2,
         "A's and 8's - Dead man's hand!"},
        {"the biggest pot after ten deals",
         {.winner = 2, .value = 110, .pot = 2000, .biggestPot = 500, .winnerHands = 11},
         0,
         "Biggest pot of the game!"},
        {"the biggest pot too early",
         {.winner = 2, .value = 110, .pot = 2000, .biggestPot = 500, .winnerHands = 10},
         0,
         "Read 'em and weep!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(showdownRemark(c.facts, c.r), c.remark) << c.name;
}

TEST(Showdown, AWinByFoldsHasItsTaunts) {
    struct Case {
        int r, winner, showing;
        std::int32_t toCall;
        int bestShowing, cardRound;
        const char* remark;
    };
    const Case cases[] = {
        {0, 0, 14, 5, 14, 2, "Did you pair your hold card?"},
        {0, 0, 110, 5, 14, 2, ""},
        {1, 0, 14, 26, 14, 2, "Too rich for my blood!"},
        {1, 0, 14, 25, 14, 2, ""},
        {4, 0, 14, 5, 14, 1, ""},
        {4, 0, 14, 5, 14, 2, "You're bluff worked!"},
        {5, 3, 14, 5, 13, 2, "Were you raised in a hen house?"},
        {5, 3, 14, 5, 14, 2, ""},
        {6, 3, 14, 5, 14, 2, "Run Rabbit, run!"},
        {0, 3, 110, 5, 14, 2, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(foldWinRemark(c.r, c.winner, c.showing, c.toCall, 5, c.bestShowing, c.cardRound),
                  c.remark)
            << c.r << " " << c.winner;
}

}  // namespace
}  // namespace text::stud
