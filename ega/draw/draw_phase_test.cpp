/*
 * Table-driven checks of the draw's helpers and of replaceCards. Hands are written as short card
 * texts and turned into cards by `seat`, and results are compared as text or plain arrays, so no
 * screen or running module is needed. The rows lean on the edges: the third mark, the pixel beside
 * a card, and places emptied by a discard.
 */
#include "ega/draw/draw_phase.h"

#include <gtest/gtest.h>

#include <vector>

#include "ega/stud/test_cards.h"

namespace ega::draw {
namespace {

using stud::testing::cardString;
using stud::testing::seat;
using stud::testing::shortText;

TEST(DrawQuestion, AsksWithAQuestionMarkWhereTheDealerSaysOne) {
    struct Case {
        const char* name;
        bool toPlayer;
        bool speechOn;
        const char* dealer;
        const char* asked;
    };
    const Case cases[] = {
        {"Dorad", false, false, "Rerarivu Ravod", "Cards, Dorad?"},
        {"Dorad", false, true, "Rerarivu Ravod", "Cards, Dorad"},
        {"Dorad", false, true, "Dadud Vovo", "Cards, Dorad?"},
        {"Zuz", true, false, "Rerarivu Ravod", "Cards, Zuz?"},
        {"Zuz", true, true, "Dadud Vovo", "Cards, Zuz"},
        {"Jose", true, true, "Dadud Vovo", "Cards, Ho say"},
        {"Jose", true, false, "Dadud Vovo", "Cards, Jose?"},
        {"Jose", false, true, "Rerarivu Ravod", "Cards, Jose"},
    };
    // A failing row prints its name, the two switches and the dealer, which together identify it.
    for (const Case& c : cases)
        EXPECT_EQ(drawQuestion(c.name, c.toPlayer, c.speechOn, c.dealer), c.asked)
            << c.name << " " << c.toPlayer << c.speechOn << " " << c.dealer;
}

TEST(DiscardMarks, AFourthCardIsRefusedUntilAMarkIsTakenOff) {
    struct Case {
        const char* name;
        std::vector<int> clicks;
        std::array<std::int16_t, 5> marked;
        std::int16_t drawCount;
    };
    // In "unmark then mark" the clicks on 0, 1 and 2 bring the count to 3, the second click on 0
    // lowers it to 2, and slot 4 then takes the free mark.
    const Case cases[] = {
        {"none", {}, {0, 0, 0, 0, 0}, 0},
        {"a fourth card", {0, 1, 2, 3}, {1, 1, 1, 0, 0}, 3},
        {"unmark then mark", {0, 1, 2, 0, 4}, {0, 1, 1, 0, 1}, 3},
        {"twice on one card", {3, 3}, {0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        DiscardMarks marks;
        for (int slot : c.clicks)
            toggleMark(marks, slot);
        EXPECT_EQ(marks.marked, c.marked) << c.name;
        EXPECT_EQ(marks.drawCount, c.drawCount) << c.name;
    }
    // One set of marks runs through all three expectations, so their order matters: slot 4 is
    // refused at three marks and accepted only after slot 1 is released.
    DiscardMarks full;
    for (int slot : {0, 1, 2})
        toggleMark(full, slot);
    EXPECT_EQ(toggleMark(full, 4), MarkChange::None);
    EXPECT_EQ(toggleMark(full, 1), MarkChange::Lowered);
    EXPECT_EQ(toggleMark(full, 4), MarkChange::Raised);
}

TEST(DiscardSlotAt, CountsOnlyStrictlyInsideACard) {
    struct Case {
        int x, y, slot;
    };
    // The rows at x = 100 test the height: 225 and 288 are outside, 226 and 287 inside.
    const Case cases[] = {{2, 230, 0},    {1, 230, -1},   {56, 230, -1},  {57, 230, -1},
                          {58, 230, 1},   {100, 225, -1}, {100, 226, 1},  {100, 287, 1},
                          {100, 288, -1}, {283, 287, 4},  {284, 250, -1}, {140, 250, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(discardSlotAt(c.x, c.y), c.slot) << c.x << "," << c.y;
}

TEST(ReplaceCards, KeptCardsComeFirstInOrderAndTheNewOnesFollowAsDealt) {
    // An unshuffled deck in card-number order makes the replacements predictable.
    std::vector<std::string> deck;
    for (int n = 0; n < 52; ++n)
        deck.push_back(cardString(n));
    struct Case {
        const char* held;
        const char* after;
        std::int16_t nextCard;
    };
    // Deck slots 20.. hold 9c Tc Jc Qc.
    const Case cases[] = {
        {"Kd Kh 7c 7s 9d", "Kd Kh 7s 7c 9d", 20}, {"7c Kd 7s Kh -", "Kd Kh 7c 7s 9c", 21},
        {"- Ah - Kd -", "Ah Kd 9c Tc Jc", 23},    {"9s - 9d - -", "9s 9d 9c Tc Jc", 23},
        {"5h - Ad - Kc", "Ad Kc 5h 9c Tc", 22},
    };
    for (const Case& c : cases) {
        // Dealing starts at deck slot 20, and nextCard rises by one for each empty place: "- Ah -
        // Kd -" takes slots 20 to 22 and ends at 23, while a full hand leaves it at 20.
        Replacement r = replaceCards(seat(c.held), deck, 20);
        std::string after;
        for (std::size_t k = 0; k < 5; ++k)
            after += (k ? " " : "") + shortText(r.seatCards[k]);
        EXPECT_EQ(after, c.after) << c.held;
        EXPECT_EQ(r.nextCard, c.nextCard) << c.held;
    }
}

// The kept cards are given in another order than held, Kh before Kd, because a card counts as kept
// wherever it lies.
TEST(ThrownSlots, AreTheCardsNotKept) {
    EXPECT_EQ(thrownSlots(seat("Kd Kh 7c 7s 9d"), seat("Kh Kd - - -")),
              (std::array<std::int16_t, 5>{0, 0, 1, 1, 1}));
    EXPECT_EQ(thrownSlots(seat("Kd Kh 7c 7s 9d"), seat("Kd Kh 7c 7s 9d")),
              (std::array<std::int16_t, 5>{}));
}

}  // namespace
}  // namespace ega::draw
