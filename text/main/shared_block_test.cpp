/*
 * Checks two things about the shared block: what its trace shows, and the colours a start gives
 * it. The first test fills a block, traces it and compares names, order and a few values. The
 * second runs the colour rules over a table of displays and earlier choices and compares the words
 * that can differ between the cases.
 */
#include "text/main/shared_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include <string>
#include <vector>

namespace text::main {
namespace {

// What crosses a chain is what the block shows of itself after it: all 54 variables in their
// order, with the code page's letters, every deck slot and money owed on the marker.
TEST(TextSharedBlock, ShowsEveryVariableInBlockOrder) {
    TextSharedBlock b;
    // Byte 0x82 is the e with an acute accent in code page 437; the trace is expected to show it
    // as the Unicode letter.
    b.seatName = {"Jos\x82", "Dorad", "Doda", "Zare", "Raro"};
    b.seatMoney = {-1500, 250, 0.5f, 0, 10000};
    // Fills slots 0 to 51 and leaves slot 52 empty, which the checks on the deck line below depend
    // on.
    for (std::size_t i = 0; i < 52; ++i)
        b.deck[i] = "A" + std::to_string(i % 10) + "01";
    b.returnCode = static_cast<std::int16_t>(TextReturnCode::NextHand);
    b.humanTopBet = 10;
    platform::Trace trace;
    platform::BlockTrace out(trace);
    b.traceVariables(out);
    std::vector<std::string> names;
    for (const auto& line : trace.lines()) {
        // Finding the prefix at position 0 means the line starts with it. The test stops here
        // otherwise, because the cut below counts on those six characters.
        ASSERT_EQ(line.rfind("block ", 0), 0u) << line;
        // The name runs from position 6 to the next blank: "block pot 0" gives "pot".
        names.push_back(line.substr(6, line.find(' ', 6) - 6));
    }
    const std::vector<std::string> order = {"seatStyle",
                                            "seatMoney",
                                            "seatHands",
                                            "seatOut",
                                            "seatName",
                                            "seatAway",
                                            "seatFolded",
                                            "deck",
                                            "biggestPot",
                                            "peekSeat",
                                            "dealerSeat",
                                            "dealerName",
                                            "savedName",
                                            "awaySeat",
                                            "practiceMode",
                                            "tutorialMode",
                                            "winnerSeat",
                                            "foldedCount",
                                            "mouseOff",
                                            "colourDisplay",
                                            "tableFg",
                                            "tableBg",
                                            "menuBg",
                                            "menuFg",
                                            "windowFg",
                                            "windowBg",
                                            "adviceFg",
                                            "adviceBg",
                                            "moneyFg",
                                            "moneyBg",
                                            "statusFg",
                                            "statusBg",
                                            "blackSuitColour",
                                            "blueBackColour",
                                            "redSuitColour",
                                            "cardFaceColour",
                                            "rankColour",
                                            "titleCardColour",
                                            "windowBgCopy",
                                            "cardBackColour",
                                            "awayDeals",
                                            "awayLength",
                                            "gameSelection",
                                            "returnCode",
                                            "pace",
                                            "soundOff",
                                            "changeDecks",
                                            "ante",
                                            "smallBet",
                                            "bigBet",
                                            "tableLimit",
                                            "startingStake",
                                            "pot",
                                            "humanTopBet"};
    EXPECT_EQ(names, order);
    EXPECT_EQ(trace.lines()[1], "block seatMoney -1500,250,.5,0,10000");
    EXPECT_EQ(trace.lines()[4],
              "block seatName \"Jos\u00e9\",\"Dorad\",\"Doda\",\"Zare\",\"Raro\"");
    // 53 slots: the last never holds a card.
    const std::string& deck = trace.lines()[7];
    // The card texts hold no comma, so 52 commas prove 53 slots, and the closing pair of quotes is
    // the empty last one.
    EXPECT_EQ(std::count(deck.begin(), deck.end(), ','), 52);
    EXPECT_EQ(deck.substr(deck.size() - 3), ",\"\"");
    // returnCode is the 44th variable, hence index 43; a variable put in before it moves this
    // number.
    EXPECT_EQ(trace.lines()[43], "block returnCode 9");
}

// Twelve of the twenty colour words. The other eight get the same value on either kind of display,
// so they would not tell the cases apart. The rows below fill the fields by position, so their
// order matters.
struct Colours {
    std::int16_t tableFg, menuFg, windowFg, windowBg, adviceFg, adviceBg, moneyBg, statusFg,
        blueBack, redSuit, windowBgCopy, cardBack;
};

// Must list the words in the order of the fields above, since these are filled by position as
// well.
Colours coloursOf(const TextSharedBlock& b) {
    return {b.tableFg,        b.menuFg,        b.windowFg,     b.windowBg,
            b.adviceFg,       b.adviceBg,      b.moneyBg,      b.statusFg,
            b.blueBackColour, b.redSuitColour, b.windowBgCopy, b.cardBackColour};
}

// A field added to the struct has to be added on both sides here, or a difference in it goes
// unnoticed.
bool operator==(const Colours& a, const Colours& b) {
    return std::tie(a.tableFg, a.menuFg, a.windowFg, a.windowBg, a.adviceFg, a.adviceBg, a.moneyBg,
                    a.statusFg, a.blueBack, a.redSuit, a.windowBgCopy, a.cardBack) ==
           std::tie(b.tableFg, b.menuFg, b.windowFg, b.windowBg, b.adviceFg, b.adviceBg, b.moneyBg,
                    b.statusFg, b.blueBack, b.redSuit, b.windowBgCopy, b.cardBack);
}

// A colour display keeps the player's choices and fills in the rest; a monochrome display
// has its own fixed set; the fresh start gives a game not yet dealt red backs.
TEST(TextColourScheme, StartValuesByDisplayAndTheChoicesKept) {
    struct Case {
        const char* name;
        std::int16_t display;
        bool chosen;
        std::int16_t humanHands;
        bool freshStart;
        Colours expected;
    };
    // Each expected row reads table, menu, window pair, advice pair, money background, status,
    // blue back, red suit, copy of the window background, card back. In the second row the window
    // background 2 is kept and so its copy is 2 as well, while the card back stays 1 because seat
    // 0 has 3 hands. In the fourth row the hands are 0, and the back becomes 4, the red suit's
    // colour.
    const Case cases[] = {
        {"colour, nothing chosen, fresh",
         -1,
         false,
         0,
         true,
         {2, 3, 7, 1, 15, 4, 2, 11, 1, 4, 1, 4}},
        {"colour, the player's colours kept",
         -1,
         true,
         3,
         true,
         {5, 6, 14, 2, 1, 3, 2, 11, 1, 4, 2, 1}},
        {"colour, a game under way keeps its backs",
         -1,
         true,
         3,
         false,
         {5, 6, 14, 2, 1, 3, 2, 11, 1, 4, 2, 1}},
        {"colour, fresh and no deals yet: red backs",
         -1,
         true,
         0,
         true,
         {5, 6, 14, 2, 1, 3, 2, 11, 1, 4, 2, 4}},
        {"monochrome whatever was chosen", 0, true, 0, true, {7, 7, 7, 0, 0, 7, 7, 15, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        TextSharedBlock b;
        // The block is new for each case, so words the case does not choose start at 0 and count
        // as not chosen.
        b.colourDisplay = c.display;
        b.seatHands[HumanSeat] = c.humanHands;
        // Each choice differs from the colour display's own default, so a choice lost to a default
        // shows up in the comparison. The monochrome row makes the same choices to prove that none
        // of them survives.
        if (c.chosen) {
            b.tableFg = 5;
            b.menuFg = 6;
            b.windowFg = 14;
            b.windowBg = 2;
            b.adviceFg = 1;
            b.adviceBg = 3;
            b.cardBackColour = 1;
        }
        startColourScheme(b, c.freshStart);
        // The comparison gives only true or false, so the case's name is what tells a failing row.
        EXPECT_TRUE(coloursOf(b) == c.expected) << c.name;
    }
    // A foreground chosen over a background left at 0 goes back with it.
    TextSharedBlock b;
    // Both backgrounds are still 0 here. They are filled in with 1 and 4, and the foregrounds 14
    // and 1 give way to 7 and 15 that go with them.
    b.colourDisplay = -1;
    b.windowFg = 14;
    b.adviceFg = 1;
    startColourScheme(b, false);
    EXPECT_EQ(b.windowFg, 7);
    EXPECT_EQ(b.adviceFg, 15);
}

}  // namespace
}  // namespace text::main
