/*
 * Runs the pass before a deal, and the saving, loading and setting up of a game, on a machine with
 * a virtual clock and a temporary C drive. The fixture fills the shared block, a scripted player
 * answers messages and menus through the keyboard, and pass() turns either way out of
 * startNextHand into one comparable value. Tests that loop over cases reuse the same block and
 * machine, so they reset the fields that matter to them before each pass, and the rest carries on.
 */
#include <gtest/gtest.h>

#include <random>

#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/program_flow.h"
#include "text/main/game_setup.h"
#include "text/main/quil.h"

namespace text::main {
namespace {

using platform::Machine;

// Rows count from 1, as on the screen. A blank row comes back empty: the first erase removes
// everything, and the second then starts at npos + 1, which is 0.
std::string trimmedRow(const Machine& m, int row) {
    std::string text = m.textVideo().textRows()[static_cast<std::size_t>(row - 1)];
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Answers every waiting message with Enter and keeps its text; strikes the next menu key once a
// menu with MENUMARK is up; moves the virtual clock on whenever nothing happens.
struct Player final : platform::HostInput {
    std::vector<std::string> messages;
    std::deque<std::uint8_t> menuKeys;
    std::string menuMark;
    void pump(Machine& m) override {
        bool waiting = false;
        for (int row = 20; row <= 25; ++row)
            if (trimmedRow(m, row) == "Press any key to continue") waiting = true;
        // A key is sent only when none is pending, so a message still on the screen while its
        // Enter waits to be read is not recorded twice.
        if (waiting && !m.keyboard().waiting()) {
            messages.push_back(trimmedRow(m, 24));
            push(m, 13);
        } else if (!menuKeys.empty() && m.screenContains(menuMark) && !m.keyboard().waiting()) {
            // One key for each menu: it is removed as it is struck, and with the queue empty a
            // menu gets no answer.
            push(m, menuKeys.front());
            menuKeys.pop_front();
        }
    }
    // Waits measured on the clock would never end otherwise, since nothing else here moves the
    // virtual time.
    void idle(Machine& m, double) override { m.virtualClock()->advanceToNextTick(); }
    static void push(Machine& m, std::uint8_t ascii) {
        m.keyboard().push(platform::Key{ascii, 0, 0});
        m.inputArrived();
    }
};

// Records the paced waits instead of spending time on them, and opens the members the tests call
// or read.
struct PassProbe final : Quil {
    PassProbe(Machine& m, TextSharedBlock& b) : Quil(m, b) {}
    void pacedWait() override { waits.push_back(waitUnits); }
    std::vector<std::int16_t> waits;
    using Quil::gameChosen;
    using Quil::loadSavedGame;
    using Quil::newChampionName;
    using Quil::saveGame;
    using Quil::Stage;
    using Quil::startNewGame;
    using Quil::startNextHand;
};

// A stage the pass went on to, or the file it chained to.
using Outcome = std::variant<PassProbe::Stage, std::string>;

class BetweenDealsTest : public ::testing::Test {
  protected:
    BetweenDealsTest() : machine(config()), quil(machine, block) {
        // A random number and the test's name keep the folders of tests running at the same time
        // apart.
        dir = std::filesystem::temp_directory_path() /
              ("quil-pass-" + std::to_string(std::random_device{}()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        machine.dos().mapDrive('C', dir);
        machine.setInput(&player);
        block.colourDisplay = -1;
        startColourScheme(block, false);
        block.seatName = {"Bob", "Reza", "Zare", "Doda", "Raro"};
        block.seatMoney = {250, 250, 250, 250, 250};
        // Five hands already played means no pass counts as the first deal. It also keeps the
        // random absences and deck changes out, as they need more than 10: even five passes on one
        // fixture only reach 10.
        block.seatHands = {5, 5, 5, 5, 5};
        block.ante = 1;
        // The pass moves the deal on first, so seat 4 deals unless a test sets this again.
        block.dealerSeat = 3;
        block.dealerName = "Dadud Vovo";
        // A fixed game keeps the dealer's question away; the tests that want it set 0.
        block.gameSelection = 1;
        block.winnerSeat = NoSeat;
    }
    ~BetweenDealsTest() override { std::filesystem::remove_all(dir); }
    // Static, because it is called while the members are still being constructed.
    static platform::MachineConfig config() {
        platform::MachineConfig c;
        c.virtualClock = true;
        c.seed = 7;
        return c;
    }
    // A hand that is dealt never returns normally, so the chain is caught here and its file name
    // becomes the outcome.
    Outcome pass() {
        try {
            return quil.startNextHand();
        } catch (const platform::ProgramChain& chain) {
            return chain.fileName;
        }
    }

    // Members are constructed in this order, and quil is given both the machine and the block, so
    // it has to follow them.
    TextSharedBlock block;
    Machine machine;
    PassProbe quil;
    Player player;
    std::filesystem::path dir;
};

TEST_F(BetweenDealsTest, ABrokeSeatOwesTheLastWinnerOrTheHouse) {
    struct Case {
        std::size_t seat;
        float money;
        std::int16_t winner;
        const char* message;
    };
    const Case cases[] = {
        {1, 0, 2, "Reza is broke and out of the game!"},
        {1, -35, 2, "Reza is broke owing Zare $35 on marker!"},
        {1, -35, NoSeat, "Reza is broke owing the house $35 on marker!"},
        {0, -35, 2, "Sorry, Bob you are broke and owe Zare $35 on your marker!"},
        {0, 0, 2, "Sorry, Bob you are broke and out of the game!"},
    };
    for (const Case& c : cases) {
        block.seatMoney = {250, 250, 250, 250, 250};
        block.seatOut = {0, 0, 0, 0, 0};
        block.seatMoney[c.seat] = c.money;
        // Set again for every case, because each pass clears the winner.
        block.winnerSeat = c.winner;
        player.messages.clear();
        Outcome outcome = pass();
        EXPECT_EQ(player.messages, std::vector<std::string>{c.message}) << c.message;
        EXPECT_EQ(block.seatOut[c.seat], 1) << c.message;
        // The opponent rows leave the outcome open because the deal moves on from case to case:
        // seats 4, 0 and then 1, which is broke in that row and so gives NextHand instead of a
        // chain.
        if (c.seat == 0) {
            EXPECT_EQ(outcome, Outcome{PassProbe::Stage::EndOfGame}) << c.message;
        }
    }
}

// Seats out and seats away both count towards the four that end the game. In the second case Raro
// still has 250 but is away, so Bob wins; in the third the player is broke and Raro takes the
// title.
TEST_F(BetweenDealsTest, TheLastSeatInTheDealIsTheChampion) {
    struct Case {
        const char* why;
        SeatArray<float> money;
        SeatArray<std::int16_t> away;
        const char* champion;
    };
    const Case cases[] = {
        {"four out", {250, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, "Bob"},
        {"three out, one away", {250, 0, 0, 0, 250}, {0, 0, 0, 0, 1}, "Bob"},
        {"the player broke, three out", {0, 0, 0, 0, 250}, {0, 0, 0, 0, 0}, "Raro"},
    };
    for (const Case& c : cases) {
        block.seatMoney = c.money;
        block.seatAway = c.away;
        block.seatOut = {0, 0, 0, 0, 0};
        player.messages.clear();
        EXPECT_EQ(pass(), Outcome{PassProbe::Stage::EndOfGame}) << c.why;
        EXPECT_EQ(quil.newChampionName, c.champion) << c.why;
        EXPECT_EQ(trimmedRow(machine, 25), std::string(c.champion) + " is the new club Champion")
            << c.why;
        EXPECT_EQ(block.returnCode, static_cast<std::int16_t>(TextReturnCode::GameOver)) << c.why;
        // Broke opponents may leave messages here, but the player must not get the one for losing,
        // even in the row where seat 0 has no money.
        for (const std::string& m : player.messages)
            EXPECT_EQ(m.find("Sorry"), std::string::npos) << c.why;
    }
}

TEST_F(BetweenDealsTest, AnAwayOrOutDealerStartsThePassAgainCountingItsHands) {
    block.dealerSeat = 0;
    block.seatOut[1] = 1;
    block.seatAway[2] = 1;
    block.awaySeat = 2;
    block.awayLength = 3;
    // Three passes raise this to 3, which does not exceed the length of 3, so seat 2 stays away
    // throughout.
    block.awayDeals = 0;
    EXPECT_EQ(pass(), Outcome{PassProbe::Stage::NextHand});
    EXPECT_EQ(block.dealerSeat, 1);
    EXPECT_EQ(pass(), Outcome{PassProbe::Stage::NextHand});
    EXPECT_EQ(block.dealerSeat, 2);
    EXPECT_EQ(pass(), Outcome{std::string("stud.ovl")});
    EXPECT_EQ(block.dealerSeat, 3);
    // All three passes count for every seat but the one that is out: 5 + 3 = 8, the away seat
    // included.
    EXPECT_EQ(block.seatHands, (SeatArray<std::int16_t>{8, 5, 8, 8, 8}));
    EXPECT_EQ(block.awayDeals, 3);
    // Only the third pass reaches the antes: seats 0, 3 and 4 pay 1 each. Two seats folded is not
    // enough to double it.
    EXPECT_EQ(block.pot, 3);
}

TEST_F(BetweenDealsTest, TheAntesGoIntoThePotAndTheChainIsTheChosenGame) {
    struct Case {
        std::int16_t selection;
        SeatArray<std::int16_t> out;
        // Seat 2 comes back in this pass: it pays, but the count of the seats out stays 3.
        bool awayComesBack;
        float pot;
        const char* module;
    };
    const Case cases[] = {
        {1, {0, 0, 0, 0, 0}, false, 5, "stud.ovl"},  {2, {0, 0, 0, 0, 0}, false, 5, "draw.ovl"},
        {3, {0, 0, 0, 0, 0}, false, 5, "marlo.ovl"}, {4, {0, 0, 0, 0, 0}, false, 5, "braxen.ovl"},
        {2, {0, 0, 0, 1, 1}, true, 6, "draw.ovl"},
    };
    for (const Case& c : cases) {
        block.gameSelection = c.selection;
        block.seatOut = c.out;
        block.seatMoney = {250, 250, 250, 250, 250};
        block.seatAway = {0, 0, c.awayComesBack ? std::int16_t{1} : std::int16_t{0}, 0, 0};
        block.awaySeat = c.awayComesBack ? 2 : 0;
        // Raised to 3 in the pass, past the length of 2, so the away seat returns at once. Rows
        // with awaySeat 0 don't touch it.
        block.awayDeals = 2;
        block.awayLength = 2;
        block.dealerSeat = 4;
        block.pot = 0;
        block.deck = {};
        EXPECT_EQ(pass(), Outcome{std::string(c.module)}) << c.module;
        EXPECT_EQ(block.pot, c.pot) << c.module;
        // Shares the pot among the seats not marked out: 5 / 5 = 1 in the first four rows, and 6 /
        // 3 = 2 in the last, where the ante is doubled.
        const float paid = c.pot / static_cast<float>(5 - (c.out[3] + c.out[4]));
        for (std::size_t s = 0; s < SeatCount; ++s)
            EXPECT_EQ(block.seatMoney[s], c.out[s] ? 250 : 250 - paid) << c.module << " seat " << s;
        // A set drops duplicates, so a size of 52 proves that shuffling and cutting lost and
        // repeated no card.
        std::set<std::string> cards(block.deck.begin(), block.deck.begin() + 52);
        EXPECT_EQ(cards.size(), 52u) << c.module;
        EXPECT_EQ(block.deck[0].size(), 4u);
        EXPECT_EQ(block.deck[52], "");
        EXPECT_EQ(block.returnCode, static_cast<std::int16_t>(TextReturnCode::NextHand));
    }
}

TEST_F(BetweenDealsTest, ThePlayerDealingPicksTheGameOrQuitsBeforeTheShuffle) {
    struct Case {
        std::uint8_t key;
        Outcome outcome;
        float pot;
    };
    const Case cases[] = {
        {'H', std::string("braxen.ovl"), 5},
        {'D', std::string("draw.ovl"), 5},
        {'Q', PassProbe::Stage::InGameMenu, 0},
    };
    for (const Case& c : cases) {
        block.gameSelection = 0;
        // The deal passes from seat 4 to seat 0, which brings up the player's menu.
        block.dealerSeat = 4;
        block.pot = 0;
        block.deck = {};
        player.menuMark = " Hold 'em ";
        player.menuKeys = {c.key};
        EXPECT_EQ(pass(), c.outcome) << c.key;
        EXPECT_EQ(block.pot, c.pot) << c.key;
        // An empty pot goes with an untouched deck: quitting comes before both the shuffle and the
        // antes.
        EXPECT_EQ(block.deck[0].empty(), c.pot == 0) << c.key;
    }
}

// No menu key is queued, so the pass has to reach its chain without asking the player anything.
TEST_F(BetweenDealsTest, ADemonstrationDealtBySeatZeroPlaysFiveCardStud) {
    block.gameSelection = 0;
    block.tutorialMode = 1;
    block.dealerSeat = 4;
    EXPECT_EQ(pass(), Outcome{std::string("stud.ovl")});
}

TEST_F(BetweenDealsTest, TheSavedGameComesBackAndADamagedOneIsRefusedAndKept) {
    block.seatName = {"Zadi", "Reza", "Zare", "Doda", "Raro"};
    // The game is saved under this name and not under the one in seat 0, and saving also puts it
    // back into seat 0.
    block.savedName = "Bob";
    block.seatStyle = {0, 2, 1, 0, 2};
    block.seatMoney = {240, 0, 260, 250, 250};
    block.seatOut = {0, 1, 0, 0, 0};
    block.startingStake = 250;
    block.smallBet = 2;
    block.bigBet = 5;
    block.tableLimit = 5;
    block.biggestPot = 40;
    quil.saveGame();
    // The file name's case depends on how the DOS layer writes it to the host's disk, so both
    // spellings are accepted.
    ASSERT_TRUE(std::filesystem::exists(dir / "BOB.POK") ||
                std::filesystem::exists(dir / "Bob.POK"));
    EXPECT_EQ(block.seatName[0], "Bob");

    TextSharedBlock saved = block;
    block.seatMoney = {};
    // The name in seat 0 must stay, since loading finds the file by it.
    block.seatName = {"Bob", "", "", "", ""};
    block.winnerSeat = 0;
    block.pot = 7;
    EXPECT_TRUE(quil.loadSavedGame());
    EXPECT_EQ(block.seatMoney, saved.seatMoney);
    EXPECT_EQ(block.seatName, saved.seatName);
    EXPECT_EQ(block.seatOut, saved.seatOut);
    EXPECT_EQ(block.seatStyle, saved.seatStyle);
    EXPECT_EQ(block.winnerSeat, NoSeat);
    // The pot is not restored by loading: the 7 set just before is still there, while winnerSeat
    // is reset.
    EXPECT_EQ(block.pot, 7);

    auto bytes = encodeSavedGame(savedGameFromBlock(block));
    // Cuts a valid save down to its first 100 bytes, so that its length alone gives the damage
    // away.
    ASSERT_EQ(machine.dos().replaceFile("Bob.POK", std::span(bytes).first(100)), 0);
    TextSharedBlock before = block;
    EXPECT_FALSE(quil.loadSavedGame());
    EXPECT_EQ(player.messages,
              std::vector<std::string>{"Bob.POK is damaged (wrong size): a new game starts"});
    EXPECT_EQ(block.seatMoney, before.seatMoney);
    EXPECT_EQ(block.seatName, before.seatName);
    EXPECT_TRUE(machine.dos().exists("Bob.POK"));
}

TEST_F(BetweenDealsTest, TheTableMenuSetsTheStakesAndSeatsFourOpponents) {
    player.menuMark = " Pot limit ";
    // Escape leaves the menu without starting a game; the second call then answers it with a real
    // choice.
    player.menuKeys = {27};
    EXPECT_FALSE(quil.startNewGame());
    player.menuKeys = {'P'};
    // The player takes a name that also belongs to an opponent, so five different names below show
    // that the seating avoids it.
    block.seatName = {"Zare", "", "", "", ""};
    block.seatHands = {9, 9, 9, 9, 9};
    ASSERT_TRUE(quil.startNewGame());
    EXPECT_EQ(block.ante, 10);
    EXPECT_EQ(block.bigBet, 100);
    EXPECT_EQ(block.tableLimit, 30000);
    EXPECT_EQ(block.seatMoney, (SeatArray<float>{5000, 5000, 5000, 5000, 5000}));
    EXPECT_EQ(block.seatHands, (SeatArray<std::int16_t>{}));
    EXPECT_EQ(block.winnerSeat, NoSeat);
    std::set<std::string> names(block.seatName.begin(), block.seatName.end());
    EXPECT_EQ(names.size(), 5u);
    for (std::size_t s = 1; s < SeatCount; ++s)
        EXPECT_LE(block.seatStyle[s], 2);
}

}  // namespace
}  // namespace text::main
