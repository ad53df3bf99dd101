// The text edition's ways back into QUIL from a module and from the class, the saved game they
// leave, the end of a game with the lifetime file and the in-game menu, from the sign-in on.
#include "scenario.h"
#include "support/lifetime_record.h"
#include "text_stand_ins.h"

namespace {

using namespace text_runs;
using text::main::TextReturnCode;

class TextGameEnd : public Scenario {
  protected:
    void SetUp() override {
        Scenario::SetUp();
        // Empty files are enough here: the code that runs comes from the edition handed to run,
        // not from these.
        for (const char* f : {"quil", "stud.ovl", "zadi.ovl"})
            putFile(dir / "prog" / f, "");
        putFile(dir / "prog" / "ANN.CNF", settingsFile(1));
    }
    std::string lifetimeFile() { return file("prog/ANN.LTS"); }
    bool exists(const char* name) { return std::filesystem::exists(dir / "prog" / name); }
};

// The expected file is built from plain numbers by the support encoder, so a test can compare
// whole files byte for byte. The net array holds seats 1 to 4 in order, and one hand count serves
// all four.
std::string lifetimeBytes(float playerNet, float playerHands, std::array<float, 4> net, float hands,
                          const char* champion) {
    support::LifetimeRecord r;
    r.playerNet = playerNet;
    r.playerHands = playerHands;
    for (std::size_t k = 0; k < 4; ++k) {
        r.net[k] = net[k];
        r.hands[k] = hands;
    }
    r.champion = champion;
    return asString(support::encodeLifetime(r));
}

TEST_F(TextGameEnd, AModuleLeavingAfterADealSavesTheGameAndGoesWhereItsCodeSays) {
    struct Case {
        TextReturnCode code;
        const char* after;  // the screen that follows, and the key that leaves it
        bool saveKept;
    };
    // The codes 4 to 7 are cast from bare numbers, and each must lead to the opening screen with
    // the saved game still on disk. GameOver is the one case that deletes it.
    const Case cases[] = {
        {TextReturnCode::GameMenu, "expect Continue this game\nkey e\n", true},
        {TextReturnCode::GameOver, "expect LIFETIME STATISTICS\nexpect Start a new game\nkey e\n",
         false},
        {TextReturnCode(4), "expect Q U I L L B R O O K\nexpect What was your name\nkey Esc\n",
         true},
        {TextReturnCode(5), "expect Q U I L L B R O O K\nexpect What was your name\nkey Esc\n",
         true},
        {TextReturnCode(6), "expect Q U I L L B R O O K\nexpect What was your name\nkey Esc\n",
         true},
        {TextReturnCode(7), "expect Q U I L L B R O O K\nexpect What was your name\nkey Esc\n",
         true},
    };
    for (const Case& c : cases) {
        const auto code = c.code;
        SCOPED_TRACE(static_cast<int>(code));
        // A save kept by the case before would be resumed by "key p", and the table menu that the
        // script waits for would not come up.
        std::filesystem::remove(dir / "prog" / "ANN.POK");
        // The first act is stud.ovl, which leaves at once with the code under test. The second is
        // zadi.ovl, which has no part in this path and would just end the program.
        auto edition =
            withStandIns([code](TextSharedBlock& b) { return backToQuil(b, code); },
                         [](TextSharedBlock&) -> std::string { throw platform::ProgramEnd{}; });
        const std::string script =
            std::string(SignInAnn) + "key p\nexpect Select table\nkey Enter\n" + c.after;
        EXPECT_EQ(run(edition, script, "quil"), 0) << file("dump");
        const std::string trace = file("trace");
        // The file's absence alone cannot tell a game that was never saved from one saved and then
        // deleted, so the trace must show the single write in each case, GameOver included.
        EXPECT_EQ(countLines(trace, "write ANN.POK 123"), 1u) << trace;
        EXPECT_EQ(countLines(trace, "delete ANN.POK"), c.saveKept ? 0u : 1u);
        EXPECT_EQ(exists("ANN.POK"), c.saveKept);
    }
}

TEST_F(TextGameEnd, TheGameMenuBeforeAnyDealSavesNothing) {
    // The run starts inside stud.ovl, so there has been neither a sign-in nor a deal, and the act
    // has to name seat 0 itself.
    auto edition = withStandIns(
        [](TextSharedBlock& b) {
            b.seatName[0] = "Ann";
            return backToQuil(b, TextReturnCode::GameMenu);
        },
        [](TextSharedBlock&) { return "quil"; });
    EXPECT_EQ(run(edition, "expect Continue this game\nkey e\n", "stud.ovl"), 0) << file("dump");
    EXPECT_EQ(file("trace").find("write"), std::string::npos) << file("trace");
    EXPECT_FALSE(exists("ANN.POK"));
}

// The class's table: Zadi in seat 0 for Ann, seven-card stud, a deal played.
void demonstration(TextSharedBlock& b, TextReturnCode code,
                   const text::main::SeatArray<float>& money = {250, 250, 250, 250, 250}) {
    b.seatName = {"Zadi", "Dorad", "Doda", "Reza", "Vudor"};
    b.savedName = "Ann";
    b.tutorialMode = 1;
    b.practiceMode = 1;
    b.mouseOff = 1;
    b.gameSelection = 3;
    // By default each seat holds exactly its starting stake of 250. A case passes other money to
    // leave one seat in the deal or to put Zadi below zero.
    b.seatMoney = money;
    b.seatHands.fill(4);
    b.startingStake = 250;
    b.ante = 1;
    b.returnCode = static_cast<std::int16_t>(code);
}

// Every way of the class's table towards the end of a game, or the player's saved game, goes back
// to the class instead.
TEST_F(TextGameEnd, TheClassTableNeverReachesTheEndOfGameOrTheSavedGame) {
    struct Case {
        const char* what;
        TextReturnCode code;
        text::main::SeatArray<float> money;
        std::string script;
        const char* back;
    };
    // Every line said clears the keyboard: Esc is pressed again and again until a wait reads it.
    std::string escapes;
    for (int i = 0; i < 20; ++i)
        escapes += "key Esc\nwait 2\n";
    // The colour screen has to go back to the class with 0 at the end of its chain line, the other
    // five cases with 7. The last two need no keys: the money alone would end an ordinary game.
    const Case cases[] = {
        {"the colour screen",
         TextReturnCode::ColourSettings,
         {250, 250, 250, 250, 250},
         "expect Sample text window\nkey a\n",
         "chain zadi.ovl 0"},
        {"the game menu",
         TextReturnCode::GameMenu,
         {250, 250, 250, 250, 250},
         "",
         "chain zadi.ovl 7"},
        {"the end of game",
         TextReturnCode::GameOver,
         {250, 250, 250, 250, 250},
         "",
         "chain zadi.ovl 7"},
        {"Esc in a pass wait",
         TextReturnCode::NextHand,
         {250, 250, 250, 250, 250},
         escapes,
         "chain zadi.ovl 7"},
        {"the last seat in the deal",
         TextReturnCode::NextHand,
         {250, 0, 0, 0, 0},
         "",
         "chain zadi.ovl 7"},
        {"Zadi broke", TextReturnCode::NextHand, {-5, 250, 250, 250, 250}, "", "chain zadi.ovl 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counts the entries to the class within one case. The first sets the table and leaves for
        // quil; the second, reached only if quil chains back, ends the run with 0.
        int visits = 0;
        auto edition =
            withStandIns([](TextSharedBlock& b) { return backToQuil(b, TextReturnCode::NextHand); },
                         [&](TextSharedBlock& b) -> std::string {
                             if (visits++ > 0) throw platform::ProgramEnd{};
                             demonstration(b, c.code, c.money);
                             return "quil";
                         });
        EXPECT_EQ(run(edition, c.script, "zadi.ovl"), 0) << file("dump");
        const std::string trace = file("trace");
        EXPECT_EQ(countLines(trace, c.back), 1u) << trace;
        // Searching for the bare extension catches a trace line about a saved game under any name,
        // Zadi's as well as Ann's.
        EXPECT_EQ(trace.find(".POK"), std::string::npos) << trace;
        EXPECT_EQ(trace.find(".LTS"), std::string::npos) << trace;
        EXPECT_EQ(file("dump").find("LIFETIME STATISTICS"), std::string::npos);
    }
}

TEST_F(TextGameEnd, ASavedGameEndsInTheStatisticsAndTheLifetimeFile) {
    // Each net is the final money less the stake of 250: Ann's 400 gives 150, an opponent's 0
    // gives -250. The saved game has 20 hands a seat, and the pass counts one more for Ann but
    // none for the broke four.
    const std::string championFile = lifetimeBytes(150, 21, {-250, -250, -250, -250}, 20, "Ann");
    const std::string brokeMessages =
        "expect Dorad is broke and out of the game!\nkey Enter\n"
        "expect Doda is broke and out of the game!\nkey Enter\n"
        "expect Reza is broke and out of the game!\nkey Enter\n"
        "expect Vudor is broke and out of the game!\nkey Enter\n"
        "expect Ann is the new club Champion\n"
        "expect Reigning Quillbrook Champion: Ann\n";
    struct Case {
        const char* what;
        text::main::SeatArray<float> money;
        std::string lifetimeBefore;
        std::string script;
        std::string lifetimeAfter;
    };
    // The second case adds to championFile: -20 less 250 is -270, which takes Ann from 150 to
    // -120; 100 less 250 takes -250 to -400, and 170 takes it to -330. Hands become 21 + 21 = 42
    // and 20 + 21 = 41, as no opponent is out. The last column fits net over hands: 150 / 21 shows
    // as 7, -120 / 42 as -3. The reset clears the figures but keeps the champion's name.
    const Case cases[] = {
        {"four broke opponents",
         {400, 0, 0, 0, 0},
         "",
         brokeMessages + "expect Ann           21   $      150      $     7\n",
         championFile},
        {"a ruin on a second game",
         {-20, 100, 100, 100, 170},
         championFile,
         "expect Sorry, Ann you are broke and owe the house $20 on your marker!\nkey Enter\n"
         "expect Reigning Quillbrook Champion: Ann\n"
         "expect Ann           42   $     -120      $    -3\n",
         lifetimeBytes(-120, 42, {-400, -400, -400, -330}, 41, "Ann")},
        {"the reset",
         {400, 0, 0, 0, 0},
         "",
         brokeMessages + "expect Start a new game\nkey r\nexpect reset lifetime records?\nkey y\n"
                         "expect Ann            0   $        0      $     0\n",
         lifetimeBytes(0, 0, {0, 0, 0, 0}, 0, "Ann")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The finished game deletes its save, so each case needs a new one. The lifetime file
        // stays behind and must go, or the next case would add to it; an empty lifetimeBefore
        // means starting without one.
        putFile(dir / "prog" / "ANN.POK", savedGame(c.money));
        std::filesystem::remove(dir / "prog" / "ANN.LTS");
        if (!c.lifetimeBefore.empty()) putFile(dir / "prog" / "ANN.LTS", c.lifetimeBefore);
        const std::string script =
            std::string(SignInAnn) + "key p\n" + c.script + "expect Start a new game\nkey e\n";
        EXPECT_EQ(run(quilOnly(), script, "quil"), 0) << file("dump");
        EXPECT_EQ(lifetimeFile(), c.lifetimeAfter);
        EXPECT_FALSE(exists("ANN.POK"));
    }
}

TEST_F(TextGameEnd, EscInAPassWaitOpensTheGameMenuAndContinueDealsAgain) {
    putFile(dir / "prog" / "ANN.POK", savedGame({260, 240, 250, 250, 250}));
    // Esc has two meanings here: during the pass it opens the game menu, and in the options it
    // returns to that menu, from which "c" deals again.
    const std::string script = std::string(SignInAnn) +
                               "key p\nwait 3\nkey Esc\n"
                               "expect Continue this game\nkey g\n"
                               "expect GAME OPTIONS\nkey Esc\n"
                               "expect Continue this game\nkey c\n";
    // With quil alone there is no module to enter, so this exit code is the success: the second
    // pass got as far as its chain.
    EXPECT_EQ(run(quilOnly(), script, "quil"), platform::ExitMissingProgram) << file("dump");
    const std::string trace = file("trace");
    EXPECT_EQ(countLines(trace, "chain stud.ovl 9"), 1u) << trace;
    // Two passes counted their hands.
    EXPECT_EQ(lastBlockLine(trace, "seatHands"), "22,22,22,22,22");
    EXPECT_TRUE(tracedDeckIsWhole(lastBlockLine(trace, "deck")));
}

}  // namespace
