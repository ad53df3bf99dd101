// The text edition's pass between deals from the table menu or a saved game to the chain to the
// game's module, and many passes in a row against a stand-in module.
#include <chrono>
#include <numeric>
#include <random>

#include "platform/program.h"
#include "scenario.h"
#include "text_stand_ins.h"

namespace {

using namespace text_runs;
using text::main::TextReturnCode;

using TextPass = Scenario;

TEST_F(TextPass, EachTableShufflesAntesAndChainsToTheModuleOfItsGame) {
    struct Case {
        std::int16_t game;
        int tableDowns;
        const char* chain;
        const char* pot;
        const char* money;
    };
    // The pot is five antes: 1, 2 and 10 at the three tables give 5, 10 and 50. Each seat has paid
    // one, as in 250 - 1 = 249, 500 - 2 = 498 and 5000 - 10 = 4990. Game 4 uses the first table
    // again, to show that the module follows from the game and not from the table.
    const Case cases[] = {
        {1, 0, "chain stud.ovl 9", "5", "249,249,249,249,249"},
        {2, 1, "chain draw.ovl 9", "10", "498,498,498,498,498"},
        {3, 2, "chain marlo.ovl 9", "50", "4990,4990,4990,4990,4990"},
        {4, 0, "chain braxen.ovl 9", "5", "249,249,249,249,249"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chain);
        putFile(dir / "prog" / "ANN.CNF", settingsFile(c.game));
        std::string script = std::string(SignInAnn) + "key p\nexpect Select table\n";
        for (int i = 0; i < c.tableDowns; ++i)
            script += "key Down\n";
        script += "key Enter\n";
        EXPECT_EQ(run(quilOnly(), script, "quil"), platform::ExitMissingProgram) << file("dump");
        const std::string trace = file("trace");
        EXPECT_EQ(countLines(trace, c.chain), 1u) << trace;
        EXPECT_EQ(lastBlockLine(trace, "pot"), c.pot);
        EXPECT_EQ(lastBlockLine(trace, "seatMoney"), c.money);
        EXPECT_TRUE(tracedDeckIsWhole(lastBlockLine(trace, "deck")))
            << lastBlockLine(trace, "deck");
        // The sounds of the pass do not depend on the table or the game, so the same counts hold
        // for all four cases.
        EXPECT_EQ(countLines(trace, "tone 37 0.064"), 26u);
        EXPECT_EQ(countLines(trace, "tone 37 0.026"), 21u);
        EXPECT_EQ(countLines(trace, "play mf t255"), 1u);
        // Six characters are "end 5" and its line end, so nothing may be traced after it.
        EXPECT_EQ(trace.substr(trace.size() - 6), "end 5\n");
    }
}

TEST_F(TextPass, ASavedGameSendsItsBrokeOpponentsOutBeforeTheDeal) {
    putFile(dir / "prog" / "ANN.CNF", settingsFile(1));
    // Dorad has exactly 0 and Doda is 35 below, so both kinds of broke are covered, each with its
    // own message.
    putFile(dir / "prog" / "ANN.POK", savedGame({260, 0, -35, 200, 305}));
    const std::string script = std::string(SignInAnn) +
                               "key p\n"
                               "expect Dorad is broke and out of the game!\nkey Enter\n"
                               "expect Doda is broke owing the house $35 on marker!\nkey Enter\n";
    EXPECT_EQ(run(quilOnly(), script, "quil"), platform::ExitMissingProgram) << file("dump");
    const std::string trace = file("trace");
    EXPECT_NE(trace.find("chain stud.ovl 9\n"), std::string::npos) << trace;
    EXPECT_EQ(lastBlockLine(trace, "seatOut"), "0,1,1,0,0");
    EXPECT_EQ(lastBlockLine(trace, "seatFolded"), "0,1,1,0,0");
    // Dorad and Doda were to deal: the pass started again twice, counting the hands each time.
    EXPECT_EQ(lastBlockLine(trace, "seatHands"), "23,20,20,23,23");
    // Only the three seats still in pay the ante of 1, which makes the pot 3; the two that are out
    // keep their 0 and -35.
    EXPECT_EQ(lastBlockLine(trace, "seatMoney"), "259,0,-35,199,304");
    EXPECT_EQ(lastBlockLine(trace, "pot"), "3");
}

// Answers every message and every menu with Enter (the first item: Play poker, the $5 table,
// Start a new game) once a tick, so that emptying the keyboard ends.
struct EnterForEverything final : platform::HostInput {
    void pump(platform::Machine&) override {}
    // Time moves on before the keyboard is looked at, so waits still run out while a key is
    // unread. At most one Enter is waiting at a time. This needs a machine with the virtual clock
    // switched on.
    void idle(platform::Machine& m, double) override {
        m.virtualClock()->advanceToNextTick();
        if (m.keyboard().waiting()) return;
        m.keyboard().push(platform::Key{13, 0x1C, 0});
        m.inputArrived();
    }
};

TEST_F(TextPass, ThousandsOfPassesKeepTheMoneyTheDeckAndTheSeatsRight) {
    constexpr int Passes = 2000;
    putFile(dir / "prog" / "ANN.CNF", settingsFile(1));
    for (const char* f : {"quil", "stud.ovl"})
        putFile(dir / "prog" / f, "");

    // A fixed seed, like the machine's own below, makes a failing pass come up again. The helper
    // returns 0 to n - 1, so n must be at least 1.
    std::mt19937 rng(11);
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    std::set<std::string> wholeDeck;
    for (int c = 0; c < 52; ++c)
        wholeDeck.insert(text::main::cardString(c));
    int passes = 0, pitStops = 0, deckChanges = 0, games = 0;
    // The -1 means that no card back has been seen yet, so the first pass is not counted as a
    // change.
    std::int16_t lastAway = 0, lastBack = -1;
    StandInAct stud = [&](TextSharedBlock& b) -> std::string {
        SCOPED_TRACE("pass " + std::to_string(passes));
        // The sum starts from the pot, so it takes in all the money in play: after the antes at
        // the $5 table, 5 * 249 + 5 = 1250. Amounts are whole dollars, which a float of this size
        // holds exactly, so plain equality will do.
        const float held = std::accumulate(b.seatMoney.begin(), b.seatMoney.end(), b.pot);
        EXPECT_EQ(held, 5 * b.startingStake);
        // The first 52 slots must give the full set of cards. A card held twice would leave
        // another one missing, so duplicates fail here too. The 53rd slot stays empty.
        EXPECT_EQ(std::set<std::string>(b.deck.begin(), b.deck.end() - 1), wholeDeck);
        EXPECT_EQ(b.deck[52], "");
        std::vector<std::size_t> live;
        for (std::size_t s = 0; s < 5; ++s) {
            // A seat is folded at the start of a hand exactly when it is out of the game or away.
            // The others form the list that bets below.
            EXPECT_EQ(b.seatFolded[s], b.seatOut[s] != 0 || b.seatAway[s] != 0 ? 1 : 0) << s;
            if (b.seatFolded[s] == 0) live.push_back(s);
        }
        EXPECT_EQ(b.seatFolded[static_cast<std::size_t>(b.dealerSeat)], 0);
        // Only the change from nobody away to somebody away counts, so an absence lasting several
        // passes is one stop.
        if (b.awaySeat != 0 && lastAway == 0) ++pitStops;
        if (lastBack != -1 && b.cardBackColour != lastBack) ++deckChanges;
        // The player's count is back at 1 on the first hand of a new game.
        if (b.seatHands[0] == 1) ++games;
        lastAway = b.awaySeat;
        lastBack = b.cardBackColour;

        // Each seat in the deal bets a little; one of them takes the pot.
        for (std::size_t s : live) {
            // Bets run from 0 to 39 whatever the seat still has, so money can fall below zero.
            // That is what makes seats go broke and brings games to an end.
            const auto bet = static_cast<float>(below(40));
            b.seatMoney[s] -= bet;
            b.pot += bet;
        }
        const std::size_t winner =
            live[static_cast<std::size_t>(below(static_cast<int>(live.size())))];
        // The whole pot goes to one seat and is then emptied, so the total that the next entry
        // checks is unchanged.
        b.seatMoney[winner] += b.pot;
        b.pot = 0;
        b.winnerSeat = static_cast<std::int16_t>(winner);
        // The last pass ends the run from inside the module, without going back to quil.
        if (++passes == Passes) throw platform::ProgramEnd{};
        return backToQuil(b, TextReturnCode::NextHand);
    };
    platform::Edition edition = withStandIns(stud, [](TextSharedBlock&) { return "quil"; });

    platform::MachineConfig config;
    config.virtualClock = true;
    config.seed = 5;
    platform::Machine machine(config);
    machine.dos().mapDrive('C', dir / "prog");
    machine.dos().setCurrentDrive('C');
    EnterForEverything input;
    machine.setInput(&input);
    TextSharedBlock block;
    // As the class leaves it for a player who signed in: straight to the main menu.
    block.returnCode = static_cast<std::int16_t>(TextReturnCode::BackFromTutorial);
    block.savedName = "Ann";
    block.mouseOff = 1;
    // Builds a program by its stem on each request, always on the same machine and block, so the
    // block carries the game across. An unknown stem gives null.
    platform::ProgramFactory factory =
        [&](std::string_view stem) -> std::unique_ptr<platform::Program> {
        for (const auto& p : edition.programs)
            if (p.stem == stem) return p.make(machine, block);
        return nullptr;
    };
    const auto wallStart = std::chrono::steady_clock::now();
    std::string message;
    ASSERT_EQ(platform::runPrograms(machine, block, factory, "QUIL", message), 0) << message;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;

    // An exit code of 0 could also come from a run that ended early, so the count is checked. The
    // next three make sure that the rare events, an absence, a new card back and at least four
    // games, did come up.
    EXPECT_EQ(passes, Passes);
    EXPECT_GT(pitStops, 0);
    EXPECT_GT(deckChanges, 0);
    EXPECT_GT(games, 3);
    const double virtualSeconds =
        static_cast<double>(machine.clock().elapsedCycles()) / platform::PitHz;
    // Shows that the passes do not wait in real time: a run that takes 2 seconds must cover more
    // than 200 on the virtual clock.
    EXPECT_GT(virtualSeconds, 100 * wall.count());
}

}  // namespace
