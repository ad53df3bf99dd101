// The end of the game, the lifetime record and the in-game menu, driven by scripted keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/backends/headless/script_input.h"
#include "platform/program_flow.h"
#include "support/lifetime_record.h"
#include "text/main/quil.h"

namespace text::main {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The using declarations make these members public here, so a test can call one stage directly and
// set the champion's name without playing through the program.
struct EndQuil final : Quil {
    using Quil::newChampionName;
    using Quil::Quil;
    using Quil::showEndOfGame;
    using Quil::showInGameMenu;
    using Quil::Stage;
};

// Ann's record after a second game at the $5 table against Dorad, Jose, Zare and Raro.
const Bytes secondGameFixture = {
    0,   0,   0,   0,   0,   0, 0x7A, 0x88,  // Ann: 250
    0,   0,   0,   0,   0,   0, 0x00, 0x86,  //   32 hands
    0,   0,   0,   0,   0,   0, 0xFA, 0x88,  // Dorad: -250
    0,   0,   0,   0,   0,   0, 0x40, 0x84,  //   12
    0,   0,   0,   0,   0,   0, 0,    0,     // Doda
    0,   0,   0,   0,   0,   0, 0,    0,     //
    0,   0,   0,   0,   0,   0, 0xC8, 0x86,  // Reza, not at the table: -50
    0,   0,   0,   0,   0,   0, 0x60, 0x83,  //   7
    0,   0,   0,   0,   0,   0, 0,    0,     // Vudor
    0,   0,   0,   0,   0,   0, 0,    0,     //
    0,   0,   0,   0,   0,   0, 0x70, 0x86,  // Jose: 60
    0,   0,   0,   0,   0,   0, 0x20, 0x83,  //   5
    0,   0,   0,   0,   0,   0, 0,    0,     // Vadu
    0,   0,   0,   0,   0,   0, 0,    0,     //
    0,   0,   0,   0,   0,   0, 0,    0,     // Zare: 0
    0,   0,   0,   0,   0,   0, 0,    0,     //   1 hand, kept as none
    0,   0,   0,   0,   0,   0, 0x48, 0x86,  // Raro: 50
    0,   0,   0,   0,   0,   0, 0x40, 0x84,  //   12
    'Z', 'a', 'r', 'e', ' ',                 // the champion
};

// The record before the game that the fixture seats. Adding that game gives secondGameFixture: Ann
// goes from 100 to 100 + 150 = 250 and from 20 to 32 hands, Jose from 10 to 60, and Reza, who is
// not seated, keeps -50 and 7.
support::LifetimeRecord firstGameRecord() {
    support::LifetimeRecord r;
    r.playerNet = 100;
    r.playerHands = 20;
    r.net = {0, 0, -50, 0, 10, 0, 0, 0};
    r.hands = {0, 0, 7, 0, 0, 0, 0, 0};
    r.champion = "Zare";
    return r;
}

Bytes bytesOf(const support::LifetimeRecord& r) {
    auto a = support::encodeLifetime(r);
    return Bytes(a.begin(), a.end());
}

TEST(LifetimeRecord, HoldsEveryPairAndTheChampionByteForByte) {
    // Eighteen numbers of eight bytes and a five-byte name make 149 bytes. The size is asserted
    // first because the steps after it count back from the end.
    ASSERT_EQ(secondGameFixture.size(), support::LifetimeSize);
    std::string problem;
    auto decoded = support::decodeLifetime(secondGameFixture, problem);
    ASSERT_TRUE(decoded) << problem;
    EXPECT_EQ(decoded->net[4], 60);  // Jose's pair is the fifth
    EXPECT_EQ(decoded->hands[4], 5);
    EXPECT_EQ(decoded->champion, "Zare");
    // The name is stored padded with a space but decoded without it, so encoding has to put the
    // space back for the bytes to match.
    EXPECT_EQ(bytesOf(*decoded), secondGameFixture);

    // No champion is five zero bytes, both ways.
    Bytes none = secondGameFixture;
    std::fill(none.end() - 5, none.end(), 0);
    decoded = support::decodeLifetime(none, problem);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->champion, "");
    EXPECT_EQ(bytesOf(*decoded), none);
}

// Runs one stage of the program on a machine in virtual time, with a fresh directory as drive C. A
// test changes the block and the files, sets a script, calls the stage, then reads the screen, the
// block and the files.
class EndOfGameTest : public ::testing::Test {
  protected:
    // The program is built before the body fills the block, so the values set here, and those a
    // test sets later, reach it through the block it was given.
    EndOfGameTest() : machine(config()), program(machine, block) {
        dir = std::filesystem::temp_directory_path() /
              ("quil-end-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        machine.dos().mapDrive('C', dir);
        block.colourDisplay = -1;
        startColourScheme(block, false);
        block.seatName = {"Ann", "Dorad", "Jos\x82", "Zare", "Raro"};
        block.startingStake = 250;
        // The five amounts add up to 1250, five stakes of 250, so the game's results sum to zero:
        // 150, -250, 50, 0 and 50.
        block.seatMoney = {400, 0, 300, 250, 300};
        block.seatHands = {12, 12, 5, 1, 12};
    }
    ~EndOfGameTest() override { std::filesystem::remove_all(dir); }
    // Static because the constructor calls it while the members are still being built.
    static platform::MachineConfig config() {
        platform::MachineConfig c;
        c.virtualClock = true;
        return c;
    }
    void script(const std::string& text) {
        // The machine is given a bare pointer and the fixture owns the input. Assigning a new
        // script destroys the previous one, so setInput has to follow before the program runs
        // again.
        input = std::make_unique<platform::ScriptInput>(platform::parseScript(text), true);
        machine.setInput(input.get());
    }
    void putFile(const std::string& name, const Bytes& bytes) {
        std::ofstream out(dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    // Tells a missing file (nullopt) from an empty one (no bytes); the tests for deleted files
    // rely on the difference.
    std::optional<Bytes> fileBytes(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        if (!in) return std::nullopt;
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // The characters of a row from COL on, as the screen holds them.
    std::string cells(std::int16_t row, std::int16_t col, std::int16_t count) {
        // The string is sized first, as the read fills the cells into it. Rows and columns count
        // from 1 here, while textRows() is indexed from 0.
        std::string text(static_cast<std::size_t>(count), ' ');
        support::readScreenCells(machine, 0, text, row, col, count);
        return text;
    }
    // The statistics shown; "Start a new game" leaves them on the screen.
    EndQuil::Stage endThenNewGame(const std::string& before = "") {
        // BEFORE holds the steps for anything that comes up between the statistics and the menu,
        // such as a warning that waits for a key.
        script("expect Hands played\n" + before + "expect Start a new game\nkey s\n");
        // A script that stalls shows the screen it stalled on.
        try {
            return program.showEndOfGame();
        } catch (const platform::RunEnd& e) {
            ADD_FAILURE() << e.message;
            // Thrown on after the message is recorded, since there is no stage to return.
            throw;
        }
    }

    std::filesystem::path dir;
    // The order matters: the program is constructed from the machine and the block, so both must
    // be declared before it. The input comes last and is destroyed first.
    TextSharedBlock block;
    platform::Machine machine;
    EndQuil program;
    std::unique_ptr<platform::ScriptInput> input;
};

TEST_F(EndOfGameTest, AddsTheGameToTheLifetimeFile) {
    // This game alone, as money less the stake of 250. The opponents have fixed places in the
    // record, not their seat order: Dorad is at 0, Jose at 4, Zare at 6 and Raro at 7. Zare's
    // single hand is expected as 0.
    support::LifetimeRecord fromNothing;
    fromNothing.playerNet = 150;
    fromNothing.playerHands = 12;
    fromNothing.net = {-250, 0, 0, 0, 50, 0, 0, 50};
    fromNothing.hands = {12, 0, 0, 0, 5, 0, 0, 12};
    Bytes stored = bytesOf(firstGameRecord());
    Bytes noChampion = stored;
    std::fill(noChampion.end() - 5, noChampion.end(), 0);
    Bytes secondNoChampion = secondGameFixture;
    std::fill(secondNoChampion.end() - 5, secondNoChampion.end(), 0);
    Bytes newChampion = secondGameFixture;
    std::copy_n("Doda ", 5, newChampion.end() - 5);
    // `file` is what lies on the disk beforehand, with nullopt for no file at all. An empty `row2`
    // means that no champion line is expected.
    struct Case {
        const char* what;
        std::optional<Bytes> file;
        const char* champion;  // found by this game's pass
        std::string beforeMenu;
        Bytes written;
        std::string row2;
    };
    // An empty file starts a new record without a word, while ten bytes bring up a warning that
    // needs a key. A champion found in this game replaces the stored one; without one, the stored
    // name stays.
    const Case cases[] = {
        {"no file", std::nullopt, "", "", bytesOf(fromNothing), ""},
        {"an empty file", Bytes{}, "", "", bytesOf(fromNothing), ""},
        {"a damaged file", Bytes(10, 1), "",
         "expect Ann.LTS is damaged (wrong size): a new record starts\nkey x\n",
         bytesOf(fromNothing), ""},
        {"a stored game", stored, "", "", secondGameFixture,
         " Reigning Quillbrook Champion: Zare "},
        {"five zero bytes", noChampion, "", "", secondNoChampion, ""},
        {"a new champion", stored, "Doda", "", newChampion, " Reigning Quillbrook Champion: Doda "},
    };
    for (const Case& c : cases) {
        // The previous case left its record here, and without the removal its totals would be
        // added to the next.
        std::filesystem::remove(dir / "ANN.LTS");
        if (c.file) putFile("ANN.LTS", *c.file);
        // Results are measured from this stake, so it must be 250 for each case to bring Ann her
        // 150.
        block.startingStake = 250;
        program.newChampionName = c.champion;
        EXPECT_EQ(endThenNewGame(c.beforeMenu), EndQuil::Stage::MainMenu) << c.what;
        EXPECT_EQ(fileBytes("ANN.LTS"), c.written) << c.what;
        if (c.row2.empty()) {
            // With no champion the whole row keeps the background character.
            EXPECT_EQ(cells(2, 1, 80), std::string(80, '\xB0')) << c.what;
        } else {
            // The line is 36 characters wide and centred: (80 - 36) / 2 leaves 22 columns before
            // it, so it starts at 23.
            EXPECT_EQ(cells(2, 23, 36), c.row2) << c.what;
        }
    }
}

// The table shows the totals after this game, with the average rounded: 250 / 32 = 7.8 shows as 8,
// and -250 / 12 = -20.8 as -21. Zare's one hand is shown here although the file keeps it as 0.
TEST_F(EndOfGameTest, ShowsEachRowAndStoresALoneHandAsNone) {
    putFile("ANN.LTS", bytesOf(firstGameRecord()));
    endThenNewGame();
    EXPECT_EQ(cells(5, 33, 43), "PLAYER     HANDS    WON - LOST     PER HAND");
    // Opponents stand at row 9 plus their place in the record, so Jose at place 4 is on row 13.
    // Reza is listed from the stored record without having played.
    const std::pair<std::int16_t, std::string> rows[] = {
        {7, "Ann           32   $      250      $     8 "},
        {9, "Dorad         12   $     -250      $   -21 "},
        {10, "Doda           0            0            0 "},
        {11, "Reza           7          -50           -7 "},
        {13, "Jos\x82           5           60           12 "},
        {15, "Zare           1            0            0 "},
    };
    for (const auto& [row, text] : rows)
        EXPECT_EQ(cells(row, 33, 43), text) << row;
}

// Covers a win, an even game, a debt and amounts too wide for their field. The debt counts in
// full: 500 - (-30) = 530 lost, and 530 / 3 = 176.7 shows as 177. A number that overflows its
// field is printed whole behind a percent sign, as BASIC's PRINT USING does.
TEST_F(EndOfGameTest, ThisGameShowsWhatTheGameBrought) {
    struct Case {
        float stake, money;
        std::int16_t hands;
        const char* moneyRow;  // seat 0 in the money box
        const char* rows[5];   // rows 5 to 9
    };
    const Case cases[] = {
        {250,
         400,
         12,
         "Ann        $    400 ",
         {"Hands played       12 ", "Started with $    250 ", "You now have      400 ",
          "You won      $    150 ", "Per hand           13 "}},
        // Even is a loss of nothing; no deal counts as one.
        {250,
         250,
         0,
         "Ann        $    250 ",
         {"Hands played        1 ", "Started with $    250 ", "You now have      250 ",
          "You lost     $      0 ", "Per hand            0 "}},
        {500,
         -30,
         3,
         "Ann        $    -30 ",
         {"Hands played        3 ", "Started with $    500 ", "You now have      -30 ",
          "You lost     $    530 ", "Per hand          177 "}},
        {5000,
         1234567,
         1,
         "Ann        $%1,234,567 ",
         {"Hands played        1 ", "Started with $  5,000 ", "You now have  %1,234,567 ",
          "You won      $%1,229,567 ", "Per hand      %1,229,567 "}},
    };
    // The lifetime file is not removed between cases, so its totals build up; the checks below
    // read the boxes for this game alone.
    for (const Case& c : cases) {
        block.startingStake = c.stake;
        block.seatMoney[0] = c.money;
        block.seatHands[0] = c.hands;
        endThenNewGame();
        EXPECT_EQ(cells(13, 6, static_cast<std::int16_t>(std::string(c.moneyRow).size())),
                  c.moneyRow);
        EXPECT_EQ(cells(14, 6, 20), "Dorad             0 ");
        for (std::int16_t r = 0; r < 5; ++r) {
            std::string want = c.rows[r];
            EXPECT_EQ(
                cells(static_cast<std::int16_t>(5 + r), 5, static_cast<std::int16_t>(want.size())),
                want)
                << c.money;
        }
    }
}

// Answers no first and yes the second time, so the menu has to come back after a refusal. The
// reset then clears the record, deletes the saved game and zeroes the stake, hands and money in
// the block.
TEST_F(EndOfGameTest, ResetStartsTheRecordAgainWithTheChampionFound) {
    putFile("ANN.LTS", bytesOf(firstGameRecord()));
    // The contents do not matter here; the test asks whether the file is still there afterwards.
    putFile("ANN.POK", Bytes(123, 0));
    program.newChampionName = "Doda";
    script(
        "expect Start a new game\nkey r\nexpect reset lifetime records?\nkey n\n"
        "expect Start a new game\nkey r\nexpect reset lifetime records?\nkey y\n"
        "expect Start a new game\nkey s\n");
    EXPECT_EQ(program.showEndOfGame(), EndQuil::Stage::MainMenu);
    support::LifetimeRecord zeros;
    // The stored champion was Zare, so Doda shows that the name found in this game is the one that
    // outlives the reset.
    zeros.champion = "Doda";
    EXPECT_EQ(fileBytes("ANN.LTS"), bytesOf(zeros));
    EXPECT_FALSE(fileBytes("ANN.POK"));
    EXPECT_EQ(block.startingStake, 0);
    EXPECT_EQ(block.seatHands, (SeatArray<std::int16_t>{}));
    EXPECT_EQ(block.seatMoney, (SeatArray<float>{}));
    EXPECT_EQ(cells(7, 33, 43), "Ann            0   $        0      $     0 ");
    // The game's own boxes stay as they were.
    EXPECT_EQ(cells(8, 5, 22), "You won      $    150 ");
}

// Leaving from the end of the game still writes the lifetime record, though none existed before,
// and clears the top row of the screen.
TEST_F(EndOfGameTest, ExitToDosLeavesNoSavedGame) {
    putFile("ANN.POK", Bytes(123, 0));
    script("expect Start a new game\nkey e\n");
    EXPECT_EQ(program.showEndOfGame(), EndQuil::Stage::End);
    EXPECT_FALSE(fileBytes("ANN.POK"));
    EXPECT_TRUE(fileBytes("ANN.LTS"));
    EXPECT_EQ(machine.textVideo().textRows()[0], "");
}

// Each case follows one path of keys through the menu and checks the stage it returns.
TEST_F(EndOfGameTest, InGameMenuItemsLeadToTheirStage) {
    struct Case {
        const char* keys;
        std::int16_t colourDisplay;
        EndQuil::Stage stage;
    };
    // With colourDisplay at -1 the colours item opens a screen that has to be accepted, while at 0
    // the same key leads straight back to the menu.
    const Case cases[] = {
        {"key c\n", -1, EndQuil::Stage::NextHand},
        {"key n\n", -1, EndQuil::Stage::EndOfGame},
        {"key e\n", -1, EndQuil::Stage::End},
        // Options and colours come back to the menu.
        {"key g\nexpect GAME OPTIONS\nkey Esc\nexpect Continue this game\nkey s\nexpect Accept\n"
         "key a\nexpect Continue this game\nkey c\n",
         -1, EndQuil::Stage::NextHand},
        {"key s\nexpect Continue this game\nkey n\n", 0, EndQuil::Stage::EndOfGame},
    };
    putFile("ANN.POK", Bytes(123, 0));
    for (const Case& c : cases) {
        block.colourDisplay = c.colourDisplay;
        // Marks a row beforehand so that finding it empty afterwards proves that the screen was
        // cleared.
        support::writeStringAttr(machine, 0, "LEFT OVER", 24, 1, 0x0F);
        script(std::string("expect Continue this game\n") + c.keys);
        try {
            EXPECT_EQ(program.showInGameMenu(), c.stage) << c.keys;
        } catch (const platform::RunEnd& e) {
            ADD_FAILURE() << e.message;
            throw;
        }
        // The screen is checked where the program goes on, and left alone when it ends.
        if (c.stage != EndQuil::Stage::End) {
            EXPECT_EQ(machine.textVideo().textRows()[23], "") << c.keys;
            EXPECT_EQ(cells(2, 13, 1), "\xDA") << c.keys;  // the banner
        }
    }
    // The saved game is kept for the next start.
    EXPECT_TRUE(fileBytes("ANN.POK"));
}

}  // namespace
}  // namespace text::main
