// The player's files through the main program: options, the saved game, the in-game menu and
// the statistics, with the block set up as a game module leaves it.
#include <gtest/gtest.h>

#include <fstream>

#include "ega/main/player_files.h"
#include "ega/main/quilega.h"
#include "platform/backends/headless/script_input.h"
#include "platform/program_flow.h"
#include "tests/ega_edition.h"
#include "tests/scenario.h"

namespace {

using ega::main::EgaSharedBlock;

class EgaFiles : public Scenario {
  protected:
    void SetUp() override {
        Scenario::SetUp();
        std::filesystem::copy(QUIL_EGA_DIST, dir / "prog",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::copy_symlinks);
    }

    // A game of Zuz at the $5 table, three hands in, as a module hands it back.
    static void midGame(EgaSharedBlock& b, std::int16_t returnCode) {
        b.returnCode = returnCode;
        b.seatName = {"Zuz", "Dorad", "Jos\x82", "Zare", "Raro"};
        b.savedName = "Zuz";
        b.dealerName = "Dadud Vovo";
        b.seatStyle = {0, 2, 1, 0, 2};
        b.seatMoney = {271.5f, 230, 244, 255, 249.5f};
        b.seatHands = {3, 3, 3, 3, 3};
        b.ante = 1;
        b.smallBet = 2;
        b.bigBet = 5;
        b.tableLimit = 5;
        b.startingStake = 250;
        b.pot = 17;
        b.humanTopBet = 10;
    }

    // Runs the main program in this process over BLOCK with the script; returns how it ended.
    std::string runMain(EgaSharedBlock& block, const std::string& script) {
        return runProgram(script, false, trace, [&](platform::Machine& machine) {
            return std::make_shared<ega::main::Quilega>(machine, block);
        });
    }

    std::string screenText() const {
        std::string s;
        for (const auto& row : screen)
            s += row + "\n";
        return s;
    }

    platform::Trace trace;
};

constexpr const char* exitFromInGameMenu =
    "expect Continue this game\nclick left 250 147\nclick left 270 190\n";

TEST_F(EgaFiles, AHandLeftForTheMenuIsSavedWithoutItsPot) {
    EgaSharedBlock block;
    midGame(block, 9);
    EXPECT_EQ(runMain(block, exitFromInGameMenu), "end");
    EXPECT_EQ(block.pot, 0);
    ASSERT_EQ(std::filesystem::file_size(dir / "prog" / "ZUZ.EGA"), 126u);
    std::ifstream in(dir / "prog" / "ZUZ.EGA", std::ios::binary);
    std::vector<std::uint8_t> bytes(126);
    in.read(reinterpret_cast<char*>(bytes.data()), 126);
    std::string problem;
    auto saved = ega::main::decodeSavedGame(bytes, "Zuz", problem);
    ASSERT_TRUE(saved) << problem;
    EXPECT_EQ(saved->money, block.seatMoney);
    EXPECT_EQ(saved->names[2], "Jos\x82");
}

TEST_F(EgaFiles, PlayPokerResumesTheSavedGame) {
    EgaSharedBlock first;
    midGame(first, 9);
    runMain(first, exitFromInGameMenu);

    // Signed in again from the title, the saved game comes back with its seats and money.
    EgaSharedBlock block;
    std::string script =
        "expect What was your name again?\ntype zuz\nkey Enter\nexpect QUILLBROOK\n"
        "click left 230 200\nexpect dealer tonight\nwait 10\nkey Esc\n" +
        std::string(exitFromInGameMenu);
    EXPECT_EQ(runMain(block, script), "end");
    EXPECT_EQ(block.seatName, first.seatName);
    EXPECT_EQ(block.seatStyle, first.seatStyle);
    EXPECT_EQ(block.startingStake, 250);
    EXPECT_EQ(block.tableLimit, 5);
    EXPECT_GE(block.seatHands[0], 3);  // and the pass counted on
    // The antes the interrupted pass took may be gone; nothing else moved.
    EXPECT_NEAR(block.seatMoney[1], first.seatMoney[1], 1.0f);
}

TEST_F(EgaFiles, StartNewGameShowsTheStatisticsAndKeepsTheLifetimeRecord) {
    EgaSharedBlock block;
    midGame(block, 9);
    std::string script =
        std::string("expect Continue this game\nclick left 250 119\nclick left 270 190\n") +
        "expect LIFETIME STATISTICS\nsnap " + (dir / "stats").string() +
        "\nclick left 330 287\nclick left 350 310\n";
    EXPECT_EQ(runMain(block, script), "end");
    std::string stats = file("stats");
    EXPECT_NE(stats.find("Hands played        3"), std::string::npos) << stats;
    EXPECT_NE(stats.find("You won      $     22"), std::string::npos)
        << stats;  // 21.5, a half rounded up
    EXPECT_NE(stats.find("Zuz            3   $       22"), std::string::npos) << stats;
    EXPECT_FALSE(std::filesystem::exists(dir / "prog" / "ZUZ.EGA"));  // the game is over

    std::ifstream in(dir / "prog" / "ZUZ.LTS", std::ios::binary);
    std::vector<std::uint8_t> bytes(149);
    in.read(reinterpret_cast<char*>(bytes.data()), 149);
    ASSERT_EQ(in.gcount(), 149);
    std::string problem;
    auto life = ega::main::decodeLifetime(bytes, problem);
    ASSERT_TRUE(life) << problem;
    EXPECT_EQ(life->playerNet, 21.5f);
    EXPECT_EQ(life->playerHands, 3);
    EXPECT_EQ(life->net[0], -20);  // Dorad
    EXPECT_EQ(life->hands[0], 3);
    EXPECT_EQ(life->net[4], -6);  // José
    EXPECT_EQ(life->net[1], 0);   // Doda did not play
    EXPECT_EQ(life->hands[1], 0);
}

TEST_F(EgaFiles, ResetLeavesALifetimeRecordOfZeros) {
    EgaSharedBlock block;
    midGame(block, 9);
    std::string script =
        std::string("expect Continue this game\nclick left 250 119\nclick left 270 190\n") +
        "expect LIFETIME STATISTICS\nclick left 330 272\nclick left 350 310\n"
        "wait 20\nclick left 330 287\nclick left 350 310\n";
    EXPECT_EQ(runMain(block, script), "end");
    std::ifstream in(dir / "prog" / "ZUZ.LTS", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 149u);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), 0), 149);
}

TEST_F(EgaFiles, OptionsAreWrittenToTheSettingsFile) {
    EXPECT_EQ(run(egaEdition(),
                  "expect What was your name again?\ntype Zuz\nkey Enter\nexpect QUILLBROOK\n"
                  "click left 210 136\nclick left 230 200\nexpect GAME OPTIONS\n"
                  "click left 90 63\nclick left 90 133\nclick left 90 247\nclick left 160 286\n"
                  "expect GAME PACE: Fast\nclick left 210 164\nclick left 230 200\n",
                  "quilega", {"--no-speech"}),
              0);
    EXPECT_EQ(file("prog/ZUZ.SET"), " 1 \r\n 2 \r\n 4 \r\n");
}

TEST_F(EgaFiles, ADamagedSavedGameIsReportedAndANewGameStarts) {
    std::ofstream(dir / "prog" / "ZUZ.EGA") << "not a saved game";
    EXPECT_EQ(run(egaEdition(),
                  "expect What was your name again?\ntype Zuz\nkey Enter\nexpect QUILLBROOK\n"
                  "click left 230 200\nexpect the saved game\nkey Enter\nexpect TABLE SELECTION\n",
                  "quilega", {"--no-speech"}),
              platform::ExitScriptUsedUp);
}

}  // namespace
