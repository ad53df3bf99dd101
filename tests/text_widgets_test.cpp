/*
 * Drives the text-mode widgets one at a time on a headless machine and checks what they leave on
 * the screen and in the program's fields. The Widgets subclass opens up the fields and calls the
 * tests need, and the fixture joins it to a machine and a shared block. A widget takes its
 * arguments from fields and leaves its results there, so a test fills the fields, installs
 * scripted input, makes the call and then reads the fields back. Input has to be installed before
 * a widget that waits for it, because the call does not return until it has its answer.
 */
#include "text/main/text_program.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/backends/headless/script_input.h"
#include "platform/program_flow.h"

namespace text::main {
namespace {

using platform::Machine;
using platform::MachineConfig;

MachineConfig textConfig() {
    MachineConfig c;
    c.virtualClock = true;
    return c;
}

// A text program with nothing of its own, so the widgets can be driven one by one.
struct Widgets final : TextProgram {
    Widgets(Machine& m, TextSharedBlock& b) : TextProgram(m, b) {}
    void run() override {}
    // Records the length asked for instead of waiting, so a test can tell a timed pause from a
    // wait for input.
    void pacedWait() override { pacedUnits.push_back(waitUnits); }
    std::vector<std::int16_t> pacedUnits;

    using TextProgram::block;
    using TextProgram::dosPromptScreen;
    using TextProgram::escAllowed;
    using TextProgram::getMouseCell;
    using TextProgram::keyText;
    using TextProgram::lastKey;
    using TextProgram::menuChoice;
    using TextProgram::menuCount;
    using TextProgram::menuItems;
    using TextProgram::messageText;
    using TextProgram::moneyAmount;
    using TextProgram::moneyText;
    using TextProgram::mouseActive;
    using TextProgram::mouseCol;
    using TextProgram::mouseRow;
    using TextProgram::printText;
    using TextProgram::setMouseCell;
    using TextProgram::showAllHands;
    using TextProgram::showSeatLabels;
    using TextProgram::verticalMenu;
    using TextProgram::waitMessage;
    using TextProgram::yesNoBox;
};

// The key is queued before inputArrived is called, so it is already there when the machine is told
// of it.
void press(Machine& m, platform::Key key) {
    m.keyboard().push(key);
    m.inputArrived();
}

// Host input that acts once at each poll, in turn, then goes quiet.
struct Steps final : platform::HostInput {
    explicit Steps(std::vector<std::function<void(Machine&)>> steps) : steps(std::move(steps)) {}
    void pump(Machine& m) override {
        // next moves on before the step's body runs, so a step that led to another poll would
        // start the following step, not itself again.
        if (next < steps.size()) steps[next++](m);
    }
    void idle(Machine&, double) override {}
    std::vector<std::function<void(Machine&)>> steps;
    std::size_t next = 0;
};

class TextWidgetsTest : public ::testing::Test {
  protected:
    TextWidgetsTest() : machine(textConfig()), program(machine, block) {
        // Foreground 3 on background 0 makes the attribute 0x03 for a plain menu item and 0x30 for
        // the inverted one, the values the corner test looks for.
        block.menuFg = 3;
        block.menuBg = 0;
        block.statusFg = 11;
        block.moneyBg = 2;
        block.tableFg = 2;
    }
    // The script's steps come one poll apart; mouse positions are cells from 0.
    void script(const std::string& text) {
        input = std::make_unique<platform::ScriptInput>(platform::parseScript(text), true);
        machine.setInput(input.get());
    }
    // Rows count from 1 here, as on the screen, while textRows starts at 0. A blank row is
    // expected as an empty string and not as 80 spaces.
    std::string row(int r) const { return machine.textVideo().textRows()[r - 1]; }
    // A copy of the screen memory, characters and attributes alike, so comparing two copies also
    // catches a wrong colour.
    support::ScreenBuffer screen() {
        support::ScreenBuffer buffer{};
        support::saveScreen(machine, buffer);
        return buffer;
    }
    // Items start at index 1 to match menuChoice. Each is ten characters wide, which with the two
    // borders gives the frame its 12 columns.
    void threeItems() {
        program.menuItems[1] = " Deal     ";
        program.menuItems[2] = " Options  ";
        program.menuItems[3] = " Quit     ";
        program.menuCount = 3;
    }

    // Members are built in the order declared, and program is given references to block and
    // machine, so both have to stand before it.
    TextSharedBlock block;
    Machine machine;
    Widgets program;
    // Held by the fixture because setInput is given a bare pointer, and the script must last
    // through the widget call that reads it.
    std::unique_ptr<platform::ScriptInput> input;
};

TEST_F(TextWidgetsTest, MoneyTextSpellsZerosAsOAndCentresInTen) {
    struct Case {
        float amount;
        const char* text;
    };
    // Zero gives the three characters "$ O", with four blanks before and three after. One million
    // fills all ten places and carries a single comma. A minus sign takes the place of the blank
    // after the dollar sign.
    for (Case c :
         {Case{0, "    $ O   "}, Case{10, "   $ 1O   "}, Case{250, "  $ 25O  "},
          Case{10000, " $ 1O,OOO "}, Case{-1500, "  $-1,5OO "}, Case{1000000, "$ 1OOO,OOO"}}) {
        program.moneyAmount = c.amount;
        program.moneyText();
        EXPECT_EQ(program.printText, c.text) << c.amount;
    }
}

TEST_F(TextWidgetsTest, EveryCellComesBackThroughTheMouseDriver) {
    for (std::int16_t r = 1; r <= 25; ++r) {
        for (std::int16_t c = 1; c <= 80; ++c) {
            program.mouseCol = c;
            program.mouseRow = r;
            program.setMouseCell();
            program.getMouseCell();
            // Setting and reading go through the same two fields, so a conversion that lost part
            // of a cell would return a neighbour. ASSERT stops at the first bad cell instead of
            // reporting up to 2000.
            ASSERT_EQ(program.mouseCol, c) << "row " << r;
            ASSERT_EQ(program.mouseRow, r) << "column " << c;
        }
    }
}

TEST_F(TextWidgetsTest, MenuKeysMoveWrapAndChoose) {
    struct Case {
        const char* keys;
        std::int16_t escAllowed;
        std::int16_t choice;
        std::int16_t lastKey;
    };
    // Up from the first item wraps to 3, and three Downs wrap back to 1. Space moves down and +
    // chooses, giving 2, while q picks Quit without Enter. An allowed Esc leaves the highlighted 2
    // in menuChoice and 27 in lastKey. Script cells count from 0, so row 23 is screen row 24,
    // Quit; in the last case the click on row 22 highlights Options and Up then moves to Deal,
    // choice 1.
    const Case cases[] = {
        {"key Up\nkey Enter\n", 0, 3, 0},
        {"key Down\nkey Down\nkey Down\nkey Enter\n", 0, 1, 0},
        {"key Space\nkey +\n", 0, 2, 0},
        // A key that is no item's letter starts again from the top.
        {"key Down\nkey x\nkey Enter\n", 0, 1, 0},
        {"key q\n", 0, 3, 0},
        {"key Down\nkey Esc\n", 1, 2, 27},
        // Esc that is not allowed is a key like any other.
        {"key Down\nkey Esc\nkey Enter\n", 0, 1, 0},
        // The first click highlights, the second on the same item chooses; the menu's own first
        // look at the buttons clears them, so the pointer moves in first.
        {"move 3 23\nclick left 3 23\nclick left 3 23\n", 0, 3, 0},
        {"move 0 23\nclick left 0 23\nclick left 3 22\nkey Up\nkey Enter\n", 0, 1, 0},
    };
    for (const Case& c : cases) {
        program.escAllowed = c.escAllowed;
        program.mouseActive = 2;
        threeItems();
        // Taken before the menu is drawn: the menu has to put back what it covered, whichever way
        // it was left.
        support::ScreenBuffer before = screen();
        script(c.keys);
        program.verticalMenu();
        EXPECT_EQ(program.menuChoice, c.choice) << c.keys;
        EXPECT_EQ(program.lastKey, c.lastKey) << c.keys;
        EXPECT_EQ(screen(), before) << c.keys;
        EXPECT_FALSE(machine.mouse().cursorVisible());
    }
}

TEST_F(TextWidgetsTest, MenuStandsInTheCornerWithTheChosenItemInverted) {
    threeItems();
    support::ScreenBuffer seen{};
    // The first poll sends Down. The second comes with the highlight already moved, and copies the
    // screen before sending Enter, since the menu is gone once verticalMenu returns.
    Steps steps({[](Machine& m) {
                     press(m, platform::Key{0, platform::scan::Down, 0});
                 },
                 [&](Machine& m) {
                     support::saveScreen(m, seen);
                     press(m, platform::Key{13, platform::scan::Enter, 0});
                 }});
    machine.setInput(&steps);
    program.verticalMenu();
    auto cell = [&](int r, int c, int byte) {
        // A row is 80 cells of two bytes, the character and then its attribute. The attribute of
        // row 23, column 2 is at 22 * 160 + 1 * 2 + 1 = 3523.
        return seen[static_cast<std::size_t>((r - 1) * 160 + (c - 1) * 2 + byte)];
    };
    // 218 and 217 are the upper left and lower right corners in the PC character set. Three items
    // and two borders fill rows 21 to 25.
    EXPECT_EQ(cell(21, 1, 0), 218);  // the frame's corners
    EXPECT_EQ(cell(25, 12, 0), 217);
    EXPECT_EQ(cell(23, 2, 1), 0x30);  // Options chosen: 0 on 3
    EXPECT_EQ(cell(22, 2, 1), 0x03);
    EXPECT_EQ(cell(22, 3, 0), 'D');  // the hot letter bright
    EXPECT_EQ(cell(22, 3, 1), 0x0B);
    EXPECT_EQ(program.menuChoice, 2);
}

TEST_F(TextWidgetsTest, CtrlBInAMenuShowsTheDosPromptAndComesBackToTheMenu) {
    threeItems();
    std::int16_t attr = 0;
    support::makeAttribute(14, 1, attr);
    // Something coloured outside the menu, so that the screen comparison would notice if the
    // prompt's screen were not fully undone.
    support::writeStringAttr(machine, 0, "TABLE", 10, 30, attr);
    support::ScreenBuffer before = screen();
    script("key Down\nkey Ctrl-B\nexpect C:\\\nkey x\nkey Enter\n");
    program.verticalMenu();
    // The x has to be used up by the prompt: in the menu it would send the highlight back to the
    // top, and Enter would give 1, not 2.
    EXPECT_EQ(program.menuChoice, 2);
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(program.keyText, "\r");
}

TEST_F(TextWidgetsTest, TheDosPromptHidesTheGameUntilAKeyAndPutsEverythingBack) {
    support::ScreenBuffer before = screen();
    std::vector<std::string> shown;
    std::uint16_t shape = 0;
    // Runs at the first poll, while the prompt is up, and looks before pressing the key that ends
    // it.
    Steps steps({[&](Machine& m) {
        shown = m.textVideo().textRows();
        shape = m.textVideo().cursorShape();
        press(m, platform::keyForCharacter('z'));
    }});
    machine.setInput(&steps);
    program.dosPromptScreen();
    // Guards the indexing below, and also fails if the step never ran and shown stayed empty.
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown[0], "C>cd");
    EXPECT_EQ(shown[1], "C:\\");
    EXPECT_EQ(shown[2], "C>");
    EXPECT_EQ(shown[3], "");
    // Bit 0x2000 of the cursor shape hides the cursor: it must be clear at the prompt and set
    // again afterwards.
    EXPECT_EQ(shape & 0x2000, 0);
    // Counted from 0, this is the cell right after "C>" on the third line.
    EXPECT_EQ(machine.textVideo().cursor(0).row, 2);
    EXPECT_EQ(machine.textVideo().cursor(0).column, 2);
    EXPECT_EQ(program.keyText, "z");
    EXPECT_EQ(screen(), before);
    EXPECT_NE(machine.textVideo().cursorShape() & 0x2000, 0);
}

TEST_F(TextWidgetsTest, YesNoAnswersFromTheLetterOrTheFirstItem) {
    for (auto [keys, answer] : {std::pair{"key n\n", "N"}, std::pair{"key Enter\n", "Y"},
                                std::pair{"key Down\nkey Enter\n", "N"}}) {
        program.messageText = "Save the game";
        // The message carries no question mark but the script waits for one, so the box must add
        // it.
        script(std::string("expect Save the game?\n") + keys);
        program.yesNoBox();
        EXPECT_EQ(program.keyText, answer) << keys;
        // The box empties the message when it is answered, which is why each pass sets it afresh.
        EXPECT_EQ(program.messageText, "");
        EXPECT_EQ(row(25), "");
    }
}

TEST_F(TextWidgetsTest, WaitMessageWaitsForTheMouseOrAKeyButNotInATutorialHand) {
    program.mouseActive = 2;
    program.messageText = "Zare wins";
    script("expect Click left mouse button to continue\nclick left 5 5\n");
    program.waitMessage();
    EXPECT_EQ(row(24), "");
    EXPECT_EQ(row(25), "");
    EXPECT_TRUE(program.pacedUnits.empty());

    program.block.tutorialMode = 1;
    program.messageText = "Zare wins";
    // No new script is given: in a tutorial hand the message goes after one paced wait of 54
    // units, without a click or key.
    program.waitMessage();
    EXPECT_EQ(program.pacedUnits, std::vector<std::int16_t>{54});
    EXPECT_EQ(program.messageText, "");
}

TEST_F(TextWidgetsTest, SeatLabelsNameTheSeatsInTheHand) {
    block.seatName = {"Bob", "Dorad", "Doda", "Zare", "Raro"};
    block.seatMoney = {250, 10, 0, 10000, -5};
    // Seat 1 has folded but is still in the game, while seat 3 has folded and is out; the two part
    // ways once all hands are shown.
    block.seatFolded = {0, 1, 0, 1, 0};
    block.seatOut = {0, 0, 0, 1, 0};
    program.showSeatLabels();
    EXPECT_EQ(row(22).substr(36), " Bob     $ 25O");
    // The 60 blanks show that Dorad, folded, has no label to the left of Raro's.
    EXPECT_EQ(row(18), std::string(60, ' ') + " Raro      $-5");
    EXPECT_EQ(row(9), "     Doda      $ O");
    // When every hand is shown, a folded seat still in the game is labelled; one out is not.
    program.showAllHands = 1;
    program.showSeatLabels();
    EXPECT_EQ(row(18).substr(0, 19), "  Dorad    $ 1O    ");
    // Doda's label alone makes 18 characters, so nothing has been added to its right for Zare.
    EXPECT_EQ(row(9).size(), 18u);
}

}  // namespace
}  // namespace text::main
