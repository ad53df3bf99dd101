// The options and colour screens driven by scripted keys and clicks.
#include "text/main/options_colours.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/backends/headless/script_input.h"
#include "platform/program_flow.h"
#include "text/main/quil.h"

namespace text::main {
namespace {

using platform::Machine;
using platform::MachineConfig;

// The defaults of a colour display with Normal mode (0), Slow pace (0) and Dealer's choice (0).
const char* const DefaultFile = " 0 \r\n 2 \r\n 7 \r\n 1 \r\n 15 \r\n 4 \r\n 0 \r\n 0 \r\n 0 \r\n";

// Calls the options and colour screens of Quil directly, without running a whole program, and
// checks the shared block, BOB.CNF and whether the script was used up. Screens makes the methods
// and fields the tests need public, so that a test can choose the menu line or allow Esc before it
// opens a screen. The script must be set before the call, since the screen reads its keys until
// one of them leaves it. The block and the file carry over between calls within one test, and
// several checks rely on that.
struct Screens final : Quil {
    using Quil::colourMenu;
    using Quil::escAllowed;
    using Quil::menuChoice;
    using Quil::mouseActive;
    using Quil::Quil;
    using Quil::showColourSettings;
    using Quil::showGameOptions;
    using Quil::writeSettingsFile;
};

class OptionsScreens : public ::testing::Test {
  protected:
    OptionsScreens() : machine(MachineConfig{}), program(machine, block) {
        // The process number and the test's name keep tests that run side by side out of each
        // other's directory. Anything left under the same name is removed first.
        dir = std::filesystem::temp_directory_path() /
              ("quil-options-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        machine.dos().mapDrive('C', dir);
        block.colourDisplay = -1;
        startColourScheme(block, true);
        // The settings file takes its name from seat 0, so Bob's is BOB.CNF in the directory
        // mapped as C.
        block.seatName[0] = "Bob";
    }
    ~OptionsScreens() override { std::filesystem::remove_all(dir); }
    // Mouse positions are cells from 0.
    void script(const std::string& text) {
        // The machine is given a bare pointer while input owns the object. Replacing it destroys
        // the old script, so the new pointer has to be handed over before the machine runs again.
        input = std::make_unique<platform::ScriptInput>(platform::parseScript(text), true);
        machine.setInput(input.get());
    }
    // A missing file reads as an empty string, which matches none of the expected texts. Binary
    // mode keeps the \r\n line ends that those texts spell out.
    std::string file() const {
        std::ifstream in(dir / "BOB.CNF", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a screen reads it.
    void setFile(const std::string& text) const {
        std::ofstream(dir / "BOB.CNF", std::ios::binary) << text;
    }

    std::filesystem::path dir;
    // Members are built in the order declared, and program is built from machine and block, so
    // both must stand above it.
    TextSharedBlock block;
    Machine machine;
    Screens program;
    std::unique_ptr<platform::ScriptInput> input;
};

TEST_F(OptionsScreens, ArrowsWrapBetweenTheFirstLineAndOkAndEscLeavesWithTheFile) {
    block.practiceMode = 1;
    block.pace = 2;
    // Up from line 1 is OK; Down from OK is line 1, whose Enter makes the mode Normal.
    script("expect GAME OPTIONS\nkey Up\nkey Down\nkey Enter\nkey Esc\n");
    program.showGameOptions();
    EXPECT_TRUE(input->usedUp());
    EXPECT_EQ(block.practiceMode, 0);
    // Mode, pace and game are the last three lines: the mode has gone from 1 to 0, and the pace of
    // 2 is written as it was.
    EXPECT_EQ(file(), " 0 \r\n 2 \r\n 7 \r\n 1 \r\n 15 \r\n 4 \r\n 0 \r\n 2 \r\n 0 \r\n");

    // The first visit left by Esc, this one by Enter on OK, and both must write the file.
    script("expect GAME OPTIONS\nkey Up\nkey Enter\n");
    block.pace = 0;
    program.showGameOptions();
    EXPECT_TRUE(input->usedUp());
    EXPECT_EQ(file(), DefaultFile);
}

TEST_F(OptionsScreens, AClickOnAnEmptyLineOrTheTopRowChangesNothing) {
    program.mouseActive = 2;
    block.gameSelection = 3;
    // Line 10 (row 13); then rows 6 and 11, the empty lines 3 and 8, and row 3, line 0; then OK.
    script(
        "expect GAME OPTIONS\nclick left 30 12\nclick left 30 5\nclick left 30 10\n"
        "click left 30 2\nclick left 13 18\n");
    program.showGameOptions();
    EXPECT_EQ(block.practiceMode, 0);
    EXPECT_EQ(block.pace, 0);
    EXPECT_EQ(block.gameSelection, 1);
}

TEST_F(OptionsScreens, PlayingTableSevenTimesComesBackAndEscResets) {
    // The window and menu colours differ from the defaults, so the reset by Esc further down has
    // something to put back: 15 to 7 and 5 to 3.
    block.tableFg = 2;
    block.windowFg = 15;
    block.menuFg = 5;
    program.menuChoice = 4;
    script("expect Sample text window\nkey p\nkey p\nkey p\nkey p\nkey p\nkey p\nkey p\nkey a\n");
    program.showColourSettings();
    EXPECT_TRUE(input->usedUp());
    EXPECT_EQ(block.tableFg, 2);
    EXPECT_EQ(file(), " 0 \r\n 2 \r\n 15 \r\n 1 \r\n 15 \r\n 4 \r\n 0 \r\n 0 \r\n 0 \r\n");

    // The second visit starts from the colours the first one left. One "p" moves the table colour
    // off 2, and Esc has to restore it along with the others.
    program.escAllowed = 1;
    script("expect Sample text window\nkey p\nkey Esc\nkey a\n");
    program.showColourSettings();
    EXPECT_EQ(block.tableFg, 2);
    EXPECT_EQ(block.menuFg, 3);
    EXPECT_EQ(block.windowFg, 7);
    EXPECT_EQ(file(), DefaultFile);
}

TEST_F(OptionsScreens, AcceptFromTheTutorialChainsBackKeepingThePlayersModePaceAndGame) {
    struct Case {
        const char* filed;
        const char* written;
    };
    // Only the table colour, changed from 2 to 3, may come from the screen. Mode, pace and game
    // come from the player's own file; with no file, or one cut short after two lines, all three
    // are written as 0.
    const Case cases[] = {
        {" 0 \r\n 2 \r\n 7 \r\n 1 \r\n 15 \r\n 4 \r\n 1 \r\n 3 \r\n 2 \r\n",
         " 0 \r\n 3 \r\n 7 \r\n 1 \r\n 15 \r\n 4 \r\n 1 \r\n 3 \r\n 2 \r\n"},
        {nullptr, " 0 \r\n 3 \r\n 7 \r\n 1 \r\n 15 \r\n 4 \r\n 0 \r\n 0 \r\n 0 \r\n"},
        {" 0 \r\n 2 \r\n", " 0 \r\n 3 \r\n 7 \r\n 1 \r\n 15 \r\n 4 \r\n 0 \r\n 0 \r\n 0 \r\n"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(dir / "BOB.CNF");
        if (c.filed) setFile(c.filed);
        // Accepting left 3 here and a new BOB.CNF in the case before, so colour and file are both
        // set afresh. Game 4 is in none of the expected files and would show up if the tutorial's
        // table were saved.
        block.tableFg = 2;
        block.practiceMode = 1;  // the tutorial's own table
        block.pace = 0;
        block.gameSelection = 4;
        block.returnCode = static_cast<std::int16_t>(TextReturnCode::ColourSettings);
        program.menuChoice = 1;
        script("expect Sample text window\nkey Enter\nkey a\n");
        // The chain leaves the screen as an exception. If none is thrown, the name stays empty and
        // the comparison below fails.
        std::string chained;
        try {
            program.showColourSettings();
        } catch (const platform::ProgramChain& chain) {
            chained = chain.fileName;
        }
        EXPECT_EQ(chained, "zadi.ovl");
        EXPECT_EQ(block.returnCode, 0);
        EXPECT_EQ(file(), c.written) << (c.filed ? c.filed : "no file");
    }
}

TEST_F(OptionsScreens, AFailedWriteIsReportedAndTheGameGoesOn) {
    // DOS does not allow an asterisk in a file name, so the write fails. The call must still
    // return once a key has answered the message.
    block.seatName[0] = "Bad*";
    script("expect The settings could not be written to Bad*.CNF\nkey x\n");
    program.writeSettingsFile();
    EXPECT_TRUE(input->usedUp());
}

}  // namespace
}  // namespace text::main
