/*
 * Checks the start-up rules as plain functions, then runs paced waits of the main program on a
 * machine with a virtual clock. The rule tests walk tables of cases. For the waits, a probe class
 * opens protected members, a scripted input acts at chosen ticks while the program polls, and the
 * fixture measures how many ticks a wait took. Block, machine and input live for one test, so a
 * pace or return code left by one wait is what the next wait in that test meets.
 */
#include "text/main/quil.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>


namespace text::main {
namespace {

using platform::Machine;

// Tenths of 12, 10, 6 and 4 for paces 0 to 3, with the fraction dropped, fit these rows: 18 units
// at pace 0 are 21.6 and give 21, 36 at pace 3 are 14.4 and give 14.
TEST(QuilRules, PacedWaitsScaleInTenths) {
    struct Case {
        std::int16_t units, pace, ticks;
    };
    for (Case c : {Case{36, 3, 14}, Case{18, 0, 21}, Case{1, 2, 0}, Case{1, 3, 0}, Case{36, 1, 36},
                   Case{10, 2, 6}}) {
        EXPECT_EQ(scaledUnits(c.units, c.pace), c.ticks) << c.units << " at " << c.pace;
    }
}

// Codes 91 to 96 lie between the capitals and the small letters; without the backslash at 92 five
// signs are left. The capital goes to the first character that stays, not the first typed, so
// "..x/y" gives "Xy".
TEST(QuilRules, NamesKeepLettersAndFiveSignsButNeverAPathSeparator) {
    struct Case {
        const char* typed;
        const char* name;
    };
    for (Case c : {Case{"ab123", "Ab"}, Case{"BOB", "Bob"}, Case{"a", "A"}, Case{"J_x", "J_x"},
                   Case{"a\\b", "Ab"}, Case{"..x/y", "Xy"}, Case{"[zu]", "[zu]"},
                   Case{"  Lou ", "Lou"}, Case{"\x82t\xe9", "T"}}) {
        EXPECT_EQ(filterName(c.typed), c.name) << c.typed;
    }
}

TEST(QuilRules, TheStartGoesWhereTheReturnCodeSaysAndSavesOnlyThePlayersGame) {
    struct Case {
        std::int16_t code, hands, tutorial;
        StartTarget target;
        bool save;
        std::int16_t codeAfter;
    };
    // The two rows with code 1 and tutorialMode 0 differ in seat 0's hands: with 4 the game is
    // saved, with 0 it is not.
    const Case cases[] = {
        {3, 4, 1, StartTarget::Settings, false, 0},
        {9, 4, 0, StartTarget::NextHand, false, 9},
        {1, 0, 0, StartTarget::InGameMenu, false, 0},
        {1, 4, 0, StartTarget::InGameMenu, true, 0},
        {1, 4, 1, StartTarget::Tutorial, false, 0},
        {2, 4, 0, StartTarget::EndOfGame, true, 0},
        {2, 4, 1, StartTarget::Tutorial, false, 0},
        {8, 4, 0, StartTarget::ColourScreen, false, 8},
        {8, 4, 1, StartTarget::ColourScreen, false, 8},
        {0, 0, 0, StartTarget::Title, false, 0},
        {4, 4, 0, StartTarget::Title, true, 4},
        {7, 4, 1, StartTarget::Title, false, 7},
    };
    for (const Case& c : cases) {
        TextSharedBlock b;
        b.returnCode = c.code;
        b.seatHands[0] = c.hands;
        b.tutorialMode = c.tutorial;
        b.pot = 25;
        b.savedName = "Bob";
        b.seatName[0] = "Zadi";
        // Starts at true, so a false expected by the table proves that the dispatch wrote it.
        bool save = true;
        EXPECT_EQ(startDispatch(b, save), c.target) << c.code;
        EXPECT_EQ(save, c.save) << c.code;
        EXPECT_EQ(b.returnCode, c.codeAfter) << c.code;
        // Code 1 empties the pot whether it leads to the menu or to the tutorial; code 2 leaves
        // the 25 in place.
        EXPECT_EQ(b.pot, c.code == 1 ? 0 : 25) << c.code;
        if (c.code == 3) {
            EXPECT_EQ(b.seatName[0], "Bob");
            EXPECT_EQ(b.tutorialMode, 0);
        }
    }
}

void press(Machine& m, platform::Key key) {
    m.keyboard().push(key);
    m.inputArrived();
}

// Host input that acts at the first poll of each tick, in turn, from the tick given.
struct AtTicks final : platform::HostInput {
    std::vector<std::pair<std::uint32_t, std::function<void(Machine&)>>> steps;
    std::size_t next = 0;
    // A poll runs one step at most, and a later step waits for the earlier ones, so the steps must
    // stand in tick order.
    void pump(Machine& m) override {
        if (next < steps.size() && m.clock().biosTicks() >= steps[next].first)
            steps[next++].second(m);
    }
    // An idle program moves the virtual clock on by a tick, so waits take no real time and their
    // tick counts are exact.
    void idle(Machine& m, double) override { m.virtualClock()->advanceToNextTick(); }
};

struct Probe final : Quil {
    Probe(Machine& m, TextSharedBlock& b) : Quil(m, b) {}
    using Quil::LeaveForGameMenu;
    using Quil::mouseActive;
    using Quil::pacedWait;
    using Quil::printCol;
    using Quil::printFg;
    using Quil::printRow;
    using Quil::waitUnits;
};

class PacedWaitTest : public ::testing::Test {
  protected:
    // Pace 1 makes units and ticks equal, and returnCode 9 stands for the pass, where Esc may
    // leave the wait.
    PacedWaitTest() : machine(config()), quil(machine, block) {
        block.pace = 1;
        block.menuFg = 3;
        block.statusFg = 11;
        block.returnCode = 9;
        machine.setInput(&input);
        machine.setSpeaker(&speaker);
    }
    static platform::MachineConfig config() {
        platform::MachineConfig c;
        c.virtualClock = true;
        return c;
    }
    // Runs a wait of UNITS and gives the ticks it took.
    std::uint32_t wait(std::int16_t units) {
        std::uint32_t start = machine.clock().biosTicks();
        quil.waitUnits = units;
        quil.pacedWait();
        return machine.clock().biosTicks() - start;
    }
    std::uint32_t now() { return machine.clock().biosTicks(); }

    // Members are built in this order: the machine and the block must come before the program that
    // is given both.
    TextSharedBlock block;
    Machine machine;
    Probe quil;
    AtTicks input;
    platform::RecordingSpeaker speaker;
};

TEST_F(PacedWaitTest, ThePaceKeysBeepAndTakeEffectFromTheNextWait) {
    block.pace = 0;
    EXPECT_EQ(wait(18), 21u);
    input.steps = {{now() + 3, [](Machine& m) { press(m, {0, 0x42, 0}); }}};
    // The key comes at the third tick, yet the wait keeps the length it had at pace 0, 12 ticks
    // for 10 units; pace 3 first shows in the 36 units that take 14.
    EXPECT_EQ(wait(10), 12u);
    EXPECT_EQ(block.pace, 3);
    ASSERT_EQ(speaker.tones.size(), 1u);
    EXPECT_EQ(speaker.tones[0].hertz, 700);
    EXPECT_NEAR(speaker.tones[0].seconds, 0.5 / 18.2065, 1e-3);
    EXPECT_EQ(wait(36), 14u);
}

TEST_F(PacedWaitTest, EscLeavesForTheGameMenuOnlyDuringThePass) {
    input.steps = {{now() + 2, [](Machine& m) { press(m, {27, 1, 0}); }}};
    block.returnCode = 0;
    EXPECT_EQ(wait(10), 10u);
    // The earlier step moved this index to 1; without the reset the new list of one step would
    // count as used up.
    input.next = 0;
    input.steps = {{now() + 2, [](Machine& m) { press(m, {27, 1, 0}); }}};
    block.returnCode = 9;
    EXPECT_THROW(wait(10), Probe::LeaveForGameMenu);
    EXPECT_EQ(block.returnCode, 0);
}

TEST_F(PacedWaitTest, ThePauseEndsTheWaitAndPutsTheScreenBack) {
    support::ScreenBuffer before{};
    support::saveScreen(machine, before);
    std::vector<std::string> paused;
    std::uint8_t pauseAttr = 0;
    input.steps = {{now() + 2, [](Machine& m) { press(m, platform::keyForCharacter(' ')); }},
                   {now() + 5, [&](Machine& m) {
                        paused = m.textVideo().textRows();
                        // A row takes 160 bytes, two for each of 80 cells, so this is the
                        // attribute of the first cell in the 23rd row, where "Pause" begins.
                        pauseAttr = m.textVideo().page(0)[22 * 160 + 1];
                        press(m, platform::keyForCharacter('x'));
                    }}};
    // The pause starts at tick 2 and ends at tick 5; the other 45 ticks are not waited for.
    EXPECT_EQ(wait(50), 5u);
    ASSERT_EQ(paused.size(), 25u);
    EXPECT_EQ(paused[22], "Pause");
    EXPECT_NE(paused[24].find("Press any key to continue"), std::string::npos);
    support::ScreenBuffer after{};
    support::saveScreen(machine, after);
    EXPECT_EQ(after, before);
    // "Pause" blinks in the menu's background on its foreground.
    EXPECT_EQ(pauseAttr, 0xB0);
}

TEST_F(PacedWaitTest, CtrlBShowsTheDosPromptAndTheWaitGoesOn) {
    std::int16_t attr = 0;
    support::makeAttribute(14, 1, attr);
    support::writeStringAttr(machine, 0, "POT", 11, 36, attr);
    support::ScreenBuffer before{};
    support::saveScreen(machine, before);
    // Values the prompt screen would overwrite, so finding them again afterwards shows that it put
    // them back.
    quil.printFg = 5;
    quil.printRow = 7;
    quil.printCol = 9;
    std::vector<std::string> prompt;
    input.steps = {{now() + 2,
                    [](Machine& m) {
                        press(m, {2, 0x30, platform::CtrlKey});
                    }},
                   {now() + 3, [&](Machine& m) {
                        prompt = m.textVideo().textRows();
                        press(m, platform::keyForCharacter('q'));
                    }}};
    // Ten ticks of waiting and the one spent at the prompt.
    EXPECT_EQ(wait(10), 11u);
    ASSERT_EQ(prompt.size(), 25u);
    EXPECT_EQ(prompt[0], "C>cd");
    support::ScreenBuffer after{};
    support::saveScreen(machine, after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(quil.printFg, 5);
    EXPECT_EQ(quil.printRow, 7);
    EXPECT_EQ(quil.printCol, 9);
}

}  // namespace
}  // namespace text::main
