/*
 * Checks the parts of the main program that can be tested without a machine: the start-up
 * dispatch, the wait scaling, the name filter, the money text, the clock hands and the speech
 * helpers. Most tests walk a table of cases and label a failure with its input.
 */
#include "ega/main/quilega.h"

#include <gtest/gtest.h>

namespace ega::main {
namespace {

TEST(StartDispatch, GoesWhereTheReturnCodeSays) {
    struct Case {
        std::int16_t returnCode;
        std::int16_t tutorialMode;
        std::int16_t humanHands;
        StartTarget target;
        bool saved;
        std::int16_t returnCodeAfter;
    };
    const Case cases[] = {
        {0, 0, 0, StartTarget::Title, false, 0},  // a start from DOS
        {1, 0, 0, StartTarget::BetweenHands, false, 1},
        {1, 0, 3, StartTarget::BetweenHands, true, 1},  // a hand came back: save first
        {3, 0, 3, StartTarget::Settings, false, 3},     // back from the tutorial, never saved
        {3, 1, 0, StartTarget::Settings, false, 3},
        {9, 0, 2, StartTarget::InGameMenu, true, 0},
        {9, 1, 2, StartTarget::BetweenHands, false, 9},  // the tutorial asks to watch a hand
        {1, 1, 2, StartTarget::BetweenHands, false, 1},
        {2, 0, 0, StartTarget::Title, false, 2},
        {4, 0, 1, StartTarget::Title, true, 4},
        {5, 0, 0, StartTarget::Title, false, 5},
        {8, 0, 0, StartTarget::Title, false, 8},
    };
    for (const Case& c : cases) {
        EgaSharedBlock block;
        block.returnCode = c.returnCode;
        block.tutorialMode = c.tutorialMode;
        // The other seats hold 4 hands in each case, so a save asked for with 0 human hands would
        // show that the wrong seat was read. They also make the zeroing after the tutorial
        // visible.
        block.seatHands = {c.humanHands, 4, 4, 4, 4};
        block.pot = 12;
        // The two names differ so that the return from the tutorial can be seen to copy savedName
        // into seat 0.
        block.savedName = "Zuz";
        block.seatName[0] = "Zadi";
        // Starts as true so that the cases expecting false prove that startDispatch() writes the
        // flag on each path.
        bool saved = true;
        StartTarget target = startDispatch(block, saved);
        std::string label = std::to_string(c.returnCode) + "/" + std::to_string(c.tutorialMode);
        EXPECT_EQ(target, c.target) << label;
        EXPECT_EQ(saved, c.saved) << label;
        EXPECT_EQ(block.returnCode, c.returnCodeAfter) << label;
        // An unfinished hand loses its pot; the tutorial's hand keeps it.
        EXPECT_EQ(block.pot, target == StartTarget::InGameMenu ? 0 : 12) << label;
        if (c.returnCode == 3) {
            EXPECT_EQ(block.seatName[0], "Zuz");
            EXPECT_EQ(block.tutorialMode, 0);
            EXPECT_EQ(block.seatHands, (SeatArray<std::int16_t>{0, 0, 0, 0, 0}));
        }
    }
}

TEST(PacedWait, ScalesExactlyAndWaitsAtLeastATick) {
    struct Case {
        std::int16_t units, pace, ticks;
    };
    // Paces 7 and -1 lie outside the table and must return the units unchanged; 0 units must still
    // give one tick.
    const Case cases[] = {
        {48, 0, 62}, {48, 1, 33}, {48, 2, 28}, {48, 3, 19}, {1, 0, 1},    {1, 1, 1},
        {1, 3, 1},   {0, 1, 1},   {10, 2, 6},  {10, 7, 10}, {48, -1, 48},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scaledWait(c.units, c.pace), c.ticks) << c.units << " at " << c.pace;
    }
}

TEST(SignIn, TheNameFilterKeepsLettersAndSetsTheCase) {
    struct Case {
        const char* answer;
        const char* name;
    };
    // "1234" must come back empty, which the sign-in then refuses as too short, and "../etc" must
    // lose its dots and slash because the name goes into file names.
    const Case cases[] = {
        {"jo", "Jo"},   {"o'neil", "Oneil"}, {"mcDONALD", "Mcdonald"}, {"R2D2", "Rd"},
        {"1234", ""},   {"a b^c", "Ab^c"},   {"[Bob]\\", "Bob"},       {"\x82le", "Le"},
        {"_x`", "_x`"}, {"../etc", "Etc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filterName(c.answer), c.name) << c.answer;
}

TEST(MoneyText, PadsTowardsTenCharacters) {
    struct Case {
        float amount;
        const char* text;
    };
    // A single comma is expected, before the last three digits, even in 1250,000. The minus sign
    // takes the place of the blank after the dollar sign, and 250 comes to nine characters, not
    // ten.
    const Case cases[] = {
        {250, "  $ 250  "},  {1500, "  $ 1,500 "},  {1250000, "$ 1250,000"}, {0, "    $ 0   "},
        {-30, "   $-30   "}, {-1500, "  $-1,500 "}, {5000, "  $ 5,000 "},    {99999, " $ 99,999 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatMoneyText(c.amount), c.text) << c.amount;
}

TEST(WallClock, HandAnglesTurnWithTheTime) {
    // The expected angles fit 360 less 30 degrees an hour: 3:30 is 3.5 hours, so 360 - 105 = 255.
    // Hours are not reduced to twelve, which is why 23:59 comes out negative.
    EXPECT_EQ(hourHandAngle(3, 30), 255);
    EXPECT_EQ(minuteHandAngle(30), 180);
    EXPECT_EQ(hourHandAngle(23, 59), -360);  // -359.5 goes to the even neighbour
    EXPECT_EQ(hourHandAngle(12, 0), 0);
    EXPECT_EQ(minuteHandAngle(0), 360);
    EXPECT_EQ(hourHandAngle(0, 1), 360);  // 359.5 goes to 360
}

TEST(SpeechLine, RespellsTheFirstOccurrenceOnly) {
    EXPECT_EQ(respell("Jos\x82 and Jos\x82"), "ho say and Jos\x82");
    EXPECT_EQ(respell("Dorad says Cut 'em"), "doe rad says cut um ");
    EXPECT_EQ(respell("Hold 'em, Dorad, hold 'em"), "hold um , doe rad, hold 'em");
    // The columns fit 41 less half the length, with halves rounded to the even neighbour: length 5
    // gives 38.5 and length 7 gives 37.5, and both become 38.
    EXPECT_EQ(centredColumn(5), 38);
    EXPECT_EQ(centredColumn(6), 38);
    EXPECT_EQ(centredColumn(7), 38);
    EXPECT_EQ(centredColumn(0), 41);
}

}  // namespace
}  // namespace ega::main
