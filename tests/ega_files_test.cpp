// The player's files through the main program: options, the saved game, the in-game menu and
// the statistics, with the block set up as a game module leaves it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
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
        installProgramDirectory(QUIL_EGA_DIST);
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
// From the in-game menu: Start new game, OK.
constexpr const char* toTheStatistics =
    "expect Continue this game\nclick left 250 119\nclick left 270 190\n";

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
    std::string script = std::string(toTheStatistics) + "expect LIFETIME STATISTICS\nsnap " +
                         (dir / "stats").string() + "\nclick left 330 287\nclick left 350 310\n";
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
    std::string script = std::string(toTheStatistics) +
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
                  "click left 230 200\nexpect Zuz.EGA is damaged (wrong size): a new game "
                  "starts\nkey Enter\n"
                  "expect TABLE SELECTION\n",
                  "quilega", {"--no-speech"}),
              platform::ExitScriptUsedUp);
}

// From the in-game menu, mark an item with a click and leave the pointer on OK.
std::string markAndRestOnOk(int itemY) {
    return "expect Continue this game\nclick left 250 " + std::to_string(itemY) +
           "\nmove 270 190\n";
}

TEST_F(EgaFiles, KeysNeverActInTheInGameMenuOrTheStatistics) {
    // Esc, and Enter, with "Start new game" marked and the pointer on OK.
    for (const char* key : {"Esc", "Enter"}) {
        EgaSharedBlock block;
        midGame(block, 9);
        std::string script = markAndRestOnOk(119) + "key " + key + "\nwait 20\n" +
                             "expect Continue this game\nclick left 250 147\nclick left 270 190\n";
        EXPECT_EQ(runMain(block, script), "end") << key;
        EXPECT_TRUE(std::filesystem::exists(dir / "prog" / "ZUZ.EGA")) << key << ": game ended";
    }

    // Enter and Esc with "Reset lifetime record" marked and the pointer on OK.
    ega::main::LifetimeRecord stored;
    stored.playerHands = 40;
    auto bytes = ega::main::encodeLifetime(stored);
    std::ofstream(dir / "prog" / "ZUZ.LTS", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    EgaSharedBlock block;
    midGame(block, 9);
    std::string script = std::string(toTheStatistics) +
                         "expect LIFETIME STATISTICS\nclick left 330 272\n"
                         "move 350 310\nkey Enter\nkey Esc\nwait 20\n"
                         "click left 330 287\nclick left 350 310\n";
    EXPECT_EQ(runMain(block, script), "end");
    std::ifstream in(dir / "prog" / "ZUZ.LTS", std::ios::binary);
    std::vector<std::uint8_t> kept((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
    std::string problem;
    auto life = ega::main::decodeLifetime(kept, problem);
    ASSERT_TRUE(life) << problem;
    EXPECT_EQ(life->playerHands, 43);  // this game's three hands added, nothing reset
}

TEST_F(EgaFiles, AFinishedGameNeverComesBackThroughTheTitle) {
    EgaSharedBlock block;
    midGame(block, 9);
    // Statistics, "Start a new game", Esc in the main menu, Esc during the title's fan.
    std::string script = std::string(toTheStatistics) +
                         "expect LIFETIME STATISTICS\n"
                         "click left 330 258\nclick left 350 310\nexpect QUILLBROOK\n"
                         "key Esc\nwait 3\nkey Esc\nexpect What was your name again?\n"
                         "key Enter\n";
    EXPECT_EQ(runMain(block, script), "end");
    EXPECT_EQ(trace.lines().end(),
              std::find(trace.lines().begin(), trace.lines().end(), "write Zuz.EGA 126"))
        << "the ended game was saved again";
}

TEST_F(EgaFiles, ANewSignInDropsThePreviousPlayersAwayOpponent) {
    EgaSharedBlock block;
    midGame(block, 9);
    block.awaySeat = 2;
    block.seatAway[2] = 1;
    block.awayDeals = 1;
    block.awayLength = 3;
    // Game options, Esc to the main menu, Esc to the title; Bob signs in and leaves.
    std::string script = std::string("expect Continue this game\nclick left 250 133\n") +
                         "click left 270 190\nexpect GAME OPTIONS\nkey Esc\n"
                         "expect QUILLBROOK\nkey Esc\nexpect What was your name again?\n"
                         "type Bob\nkey Enter\nexpect QUILLBROOK\nclick left 210 164\n"
                         "click left 230 200\n";
    EXPECT_EQ(runMain(block, script), "end");
    EXPECT_EQ(block.seatName[0], "Bob");
    EXPECT_EQ(block.awaySeat, 0);
    EXPECT_EQ(block.seatAway, (ega::main::SeatArray<std::int16_t>{}));
    EXPECT_EQ(block.awayDeals, 0);
}

TEST_F(EgaFiles, ADamagedLifetimeRecordIsReportedOnTheShownScreen) {
    std::ofstream(dir / "prog" / "ZUZ.LTS") << "not a record";
    EgaSharedBlock block;
    midGame(block, 9);
    std::string script = std::string(toTheStatistics) +
                         "expect Zuz.LTS is damaged (wrong size): a new record starts\n"
                         "key Enter\nexpect LIFETIME STATISTICS\n"
                         "click left 330 287\nclick left 350 310\n";
    EXPECT_EQ(runMain(block, script), "end");
}

// Makes a file that even root cannot delete or replace, for as long as it lives.
class Undeletable {
  public:
    explicit Undeletable(const std::filesystem::path& path) : path_(path) { set(true); }
    ~Undeletable() { set(false); }
    bool held() const { return held_; }

  private:
    void set(bool on) {
        int fd = ::open(path_.c_str(), O_RDONLY);
        if (fd < 0) return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            held_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0 && on;
        }
        ::close(fd);
    }
    std::filesystem::path path_;
    bool held_ = false;
};

TEST_F(EgaFiles, AFinishedGameWhoseFileStaysIsReportedAndNotResumed) {
    EgaSharedBlock first;
    midGame(first, 9);
    runMain(first, exitFromInGameMenu);
    Undeletable keep(dir / "prog" / "ZUZ.EGA");
    if (!keep.held()) GTEST_SKIP() << "this file system cannot hold a file undeletable";

    EgaSharedBlock block;
    midGame(block, 9);
    // Start new game; the statistics; Start a new game; Play Poker.
    std::string script = std::string("expect could not be saved\nkey Enter\n") + toTheStatistics +
                         "expect could not be deleted from Zuz.EGA\nkey Enter\n"
                         "expect LIFETIME STATISTICS\nclick left 330 258\nclick left 350 310\n"
                         "expect QUILLBROOK\nclick left 230 200\nexpect TABLE SELECTION\n";
    EXPECT_EQ(runMain(block, script).substr(0, 9), "run end 3");
}

}  // namespace
