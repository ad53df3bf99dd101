/*
 * Pins the exact text of a card and the exact order a cut leaves, since both are fixed results,
 * while the shuffle is checked only for what must hold in any order: 52 different cards and an
 * untouched last slot.
 */
#include "ega/main/cards.h"

#include <gtest/gtest.h>

#include <set>

namespace ega::main {
namespace {

TEST(CardString, EncodesRankSuitValueAndRecord) {
    // The literal is split because a hex escape takes in every hex digit that follows it; written
    // as one piece, the 0201 would become part of the escape.
    EXPECT_EQ(cardString(0), std::string("2\x04"
                                         "0201"));
    EXPECT_EQ(cardString(12), std::string("A\x04"
                                          "1413"));
    EXPECT_EQ(cardString(13), std::string("2\x05"
                                          "0214"));
    EXPECT_EQ(cardString(38), std::string("A\x03"
                                          "1439"));
    EXPECT_EQ(cardString(51), std::string("A\x06"
                                          "1452"));
    EXPECT_EQ(cardString(8), std::string("T\x04"
                                         "1009"));
}

TEST(Shuffle, GivesFiftyTwoDistinctCardsAndLeavesSlot52) {
    platform::Random random(4);
    std::array<std::string, 53> deck;
    deck[52] = "keep";
    shuffleDeck(deck, random);
    std::set<std::string> cards(deck.begin(), deck.begin() + 52);
    EXPECT_EQ(cards.size(), 52u);
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(deck[static_cast<std::size_t>(i)].size(), 6u);
    EXPECT_EQ(deck[52], "keep");
}

TEST(Cut, MovesTheTopCardsToTheBottomTurned) {
    auto numbered = [] {
        std::array<std::string, 53> deck;
        for (int i = 0; i < 52; ++i)
            deck[static_cast<std::size_t>(i)] = std::to_string(i);
        return deck;
    };
    auto expectOrder = [](const std::array<std::string, 53>& deck, const std::vector<int>& tail) {
        // The tail's length is the cut: the first 52 - c slots must hold the cards from c upwards,
        // and the tail fills the rest.
        int c = static_cast<int>(tail.size());
        for (int i = 0; i < 52 - c; ++i)
            EXPECT_EQ(deck[static_cast<std::size_t>(i)], std::to_string(i + c));
        for (int i = 0; i < c; ++i)
            EXPECT_EQ(deck[static_cast<std::size_t>(52 - c + i)],
                      std::to_string(tail[static_cast<std::size_t>(i)]));
    };
    auto deck = numbered();
    cutDeck(deck, 5);
    // Each top card moves down in steps of 5, so slot j of the tail ends with card j mod 5: slots
    // 47 to 51 hold 2, 3, 4, 0, 1.
    expectOrder(deck, {2, 3, 4, 0, 1});
    deck = numbered();
    cutDeck(deck, 1);
    expectOrder(deck, {0});
    deck = numbered();
    cutDeck(deck, 24);
    // Slots 28 to 51 taken mod 24 give 4 to 23, then 0 to 3.
    std::vector<int> tail;
    for (int i = 4; i <= 23; ++i)
        tail.push_back(i);
    for (int i = 0; i <= 3; ++i)
        tail.push_back(i);
    expectOrder(deck, tail);
}

}  // namespace
}  // namespace ega::main
