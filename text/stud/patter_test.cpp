#include "text/stud/patter.h"

#include <gtest/gtest.h>

#include <deque>

#include "text/stud/test_cards.h"

namespace text::stud {
namespace {

// Draws as the test scripts them; counts the reseeds.
struct ScriptedChance final : support::Chance {
    std::deque<int> draws;
    int reseeds = 0;
    void reseed() override { ++reseeds; }
    int random(int n) override {
        int d = draws.empty() ? 0 : draws.front();
        if (!draws.empty()) draws.pop_front();
        return d % n;
    }
};

TEST(StudPatter, EachUpCardIsTalkedAboutAtItsSeat) {
    struct Case {
        const char* cards;  // hole card, then the up cards so far; the last is the new one
        int cardRound, previousShowing;
        const char* seatText;
    };
    const Case cases[] = {
        {"2C TS", 1, 0, "    Tension    "},
        {"2C 6S", 1, 0, "        6      "},
        {"2C AS", 1, 0, "    Bullet     "},
        {"2C KS KD", 2, 13, " K and a Pair "},
        {"2C 9S 7D", 2, 9, "  7   No help "},
        {"2C 9S KD", 2, 9, "  K Don't know "},
        {"2C 9S 7D 8H", 3, 9, "  8  Possible "},
        {"2C 9S 8D 6H", 3, 9, " 6   Possible "},
        {"2C 9S 7D 6H", 3, 9, " 6   Possible "},
        {"2C 9S 5D 6H", 3, 9, "  6   No help "},
        {"2C 9H 2H KH", 3, 9, " K and 3  \x03 's "},
        {"2C 9H 2H 4H 8C", 4, 9, " 8  Busted \x03 "},
        {"2C 9H 9D 3H 3C", 4, 109, " 3 and 2 Pair "},
        {"2C 9H 9D 3H 9C", 4, 109, "Trip 9 's"},
        {"2C 9H 9D 9S 9C", 4, 309, "Four  9 's     "},
        {"2C 9H 8D 7S 5C", 4, 9, " 5   Possible "},
        // A pair kept is no new pair.
        {"2C 9H 9D 3S", 3, 109, "  3   No help "},
    };
    for (const Case& c : cases) {
        PatterState state;
        state.pairRemarkMade = 1;
        Scoring sc;
        ScriptedChance chance;
        const PatterLines lines = dealerPatter(state, sc, 3, test::cards(c.cards), c.cardRound,
                                               c.previousShowing, chance);
        EXPECT_EQ(lines.seatText, c.seatText) << c.cards;
        EXPECT_EQ(lines.overFelt, c.cardRound > 1) << c.cards;
        EXPECT_TRUE(lines.messages.empty()) << c.cards;
    }
}

TEST(StudPatter, TheFirstPairOfTheHandMayDrawARemarkOnceAHand) {
    struct Case {
        const char* cards;
        int draw;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"2C KS KD", 0, {}},
        {"2C KS KD", 1, {"The price of poker just went up!"}},
        {"2C AS AD", 1, {"The price of poker just went up!", "Pair of bullets!"}},
        {"2C KS KD", 2, {"Big pair!"}},
        {"2C AS AD", 2, {"Big pair!"}},
        {"2C QS QD", 2, {}},
    };
    for (const Case& c : cases) {
        PatterState state;
        Scoring sc;
        ScriptedChance chance;
        chance.draws = {c.draw, c.draw};
        const auto hand = test::cards(c.cards);
        EXPECT_EQ(dealerPatter(state, sc, 1, hand, 2, 13, chance).messages, c.messages) << c.draw;
        EXPECT_EQ(chance.reseeds, 1);
        EXPECT_EQ(state.pairRemarkMade, 1);
        EXPECT_TRUE(dealerPatter(state, sc, 1, hand, 2, 13, chance).messages.empty())
            << "considered once a hand";
        EXPECT_EQ(chance.reseeds, 1);
    }
}

TEST(StudPatter, ACardOfTheRankJustDealtIsCheapAndTheFlagsStartAfresh) {
    PatterState state;
    Scoring sc;
    ScriptedChance chance;
    sc.straightDraw = 1;
    sc.flushDraw = 1;
    dealerPatter(state, sc, 1, test::cards("2C 7S"), 1, 0, chance);
    EXPECT_EQ(state.cheapCard, 0);
    EXPECT_EQ(sc.straightDraw + sc.flushDraw, 2) << "a first up card scores nothing";
    const PatterLines lines = dealerPatter(state, sc, 2, test::cards("3D 9H 7H"), 2, 9, chance);
    EXPECT_EQ(lines.cardRankText, " 7");
    EXPECT_EQ(state.cheapCard, 1);
    EXPECT_EQ(lines.seatText, " 7 and 2  \x03 's ");
    EXPECT_EQ(sc.straightDraw, 0) << "cleared before the seat was scored";
    state.cheapCard = 0;
    EXPECT_EQ(dealerPatter(state, sc, 3, test::cards("3D TH TC"), 2, 10, chance).cardRankText,
              "1O");
    EXPECT_EQ(state.cheapCard, 0);
    EXPECT_EQ(state.lastDealtRank, "1O");
}

}  // namespace
}  // namespace text::stud
