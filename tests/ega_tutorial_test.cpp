// Zadi's Class through the program itself, over a block as the main program or a game module
// leaves it, and through the edition from the sign-in.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "ega/tutorial/jovaega.h"
#include "tests/ega_edition.h"
#include "tests/module_hand.h"
#include "tests/scenario.h"

namespace {

using ega::main::EgaSharedBlock;

class TutorialProbe : public ega::tutorial::Jovaega {
  public:
    using Jovaega::Jovaega;
    using Jovaega::rankChoice;
    using Jovaega::topicChoice;
};

// Clicks on the topic menu: the radio band of item k, and OK.
std::string tick(int item) {
    return "click left 240 " + std::to_string(105 + 14 * (item - 1)) + "\n";
}
const std::string topicOk = "click left 270 240\n";
const std::string observeOk = "click left 247 286\n";

class Tutorial : public Scenario {
  protected:
    void SetUp() override {
        Scenario::SetUp();
        installProgramDirectory(QUIL_EGA_DIST);
        block = module_hand::fiveDollarTable();
        block.seatMoney = {12, 300, 0, 249, 250};
        block.savedName = "Zuz";
        block.seatName[0] = "Zadi";
        block.returnCode = 0;
        block.tutorialMode = 0;
        block.practiceMode = 0;
        trace = platform::Trace{};
    }

    std::string play(const std::string& script) {
        std::string ended = runProgram(script, speech, trace, [&](platform::Machine& machine) {
            return std::make_shared<TutorialProbe>(machine, block);
        });
        probe = static_cast<const TutorialProbe*>(lastProgram.get());
        if (ended.rfind("run end 4", 0) == 0) ADD_FAILURE() << ended;
        return ended.substr(0, ended.find('\n'));
    }

    bool shown(const std::string& text) const {
        for (const auto& row : screen)
            if (row.find(text) != std::string::npos) return true;
        return false;
    }

    void writeLesson(const char* file, int lines, int markerLine) {
        std::ofstream out(dir / "prog" / file, std::ios::binary);
        for (int i = 1; i <= lines; ++i)
            out << (i == markerLine ? std::string("endf ") : "lesson line " + std::to_string(i))
                << "\r\n";
    }

    EgaSharedBlock block;
    bool speech = false;
    platform::Trace trace;
    const TutorialProbe* probe = nullptr;
};

// Every start refills the seats and seats the player under the saved name in practice; after a
// demonstration hand the class opens on the game's observe menu, otherwise Zadi greets.
TEST_F(Tutorial, EveryStartRefillsTheTableAndOpensWhereTheChainCameFrom) {
    for (int code : {0, 1, 3, 4, 5, 6, 7, 8, 9}) {
        SCOPED_TRACE(code);
        SetUp();
        block.returnCode = static_cast<std::int16_t>(code);
        bool observed = code >= 5 && code <= 8;
        std::string script = observed
                                 ? "expect  Observe another hand \nwait 5\nclick left 350 285\n"
                                 : "expect Welcome to my class Zuz.  I am Zadi\n";
        EXPECT_EQ(play(script + "expect Texas Hold 'em\nwait 5\nkey Esc\n"), "end");
        EXPECT_EQ(block.humanTopBet, observed ? 10 : 5000);
        EXPECT_EQ(block.seatMoney, (std::array<float, 5>{250, 250, 250, 250, 250}));
        EXPECT_EQ(block.seatName[0], "Zuz");
        EXPECT_EQ(block.practiceMode, 1);
        EXPECT_EQ(block.tutorialMode, 1);
        TearDown();
    }
}

// After a demonstration hand of any game, OK on the observe menu deals another of that game.
TEST_F(Tutorial, TheObserveMenuDealsAnotherHandOfTheGameJustWatched) {
    for (int code : {5, 6, 7, 8}) {
        SCOPED_TRACE(code);
        SetUp();
        block.returnCode = static_cast<std::int16_t>(code);
        EXPECT_EQ(play("expect  Observe another hand \nwait 5\n" + observeOk), "chain QUILEGA");
        EXPECT_EQ(block.returnCode, 9);
        EXPECT_EQ(block.gameSelection, code - 4);
        EXPECT_EQ(block.seatName[0], "Zadi");
        TearDown();
    }
}

// The greeting is spoken in the class's own voice when the speech program is there and the
// sound is on; otherwise it is printed.
TEST_F(Tutorial, ZadiGreetsAloudOnlyWithSpeechAndSound) {
    struct Case {
        bool speech;
        std::int16_t soundOff;
        bool spoken;
    };
    for (const Case& c : {Case{true, 0, true}, Case{true, 1, false}, Case{false, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.speech) + " " + std::to_string(c.soundOff));
        SetUp();
        speech = c.speech;
        block.soundOff = c.soundOff;
        std::string script = c.spoken ? "" : "expect Welcome to my class Zuz.  I am Zadi\n";
        EXPECT_EQ(play(script + "expect Texas Hold 'em\nwait 5\nkey Esc\n"), "end");
        bool said = false;
        for (const auto& line : trace.lines())
            said = said || line == "say Zadi 0 4 3 4 Welcome to my class Zuz.  I am Zadi";
        EXPECT_EQ(said, c.spoken);
        TearDown();
    }
}

// A click ticks the item whose band holds it, all bounds left out; between two bands nothing.
TEST_F(Tutorial, TheTopicMenuTicksByTheRadioBands) {
    struct Case {
        int x, y, ticked;
    };
    const Case cases[] = {
        {230, 105, 3}, {231, 105, 1}, {249, 105, 1}, {250, 105, 3}, {240, 98, 3},
        {240, 99, 1},  {240, 111, 1}, {240, 112, 3}, {240, 113, 2}, {240, 209, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        SetUp();
        std::string at = std::to_string(c.x) + " " + std::to_string(c.y) + "\n";
        EXPECT_EQ(
            play("expect Introduction\nwait 40\n" + tick(3) + "click left " + at + "key Esc\n"),
            "end");
        EXPECT_EQ(probe->topicChoice, c.ticked);
        TearDown();
    }
}

// The ways out: Main Menu back to the main program, Exit to DOS with the screen cleared, Esc
// at once with the menu left on the screen; OK acts on the item ticked, at y 229 but not 254,
// and so does a key at the pointer.
TEST_F(Tutorial, TheTopicMenusWaysOut) {
    struct Case {
        const char* name;
        std::string script;
        const char* ended;
        std::int16_t returnCode, humanTopBet, tutorialMode;
        // -1: not looked at (Zadi's farewell lies over the menu).
        int menuLeft;
    };
    const Case cases[] = {
        {"Main Menu", tick(7) + topicOk + "expect Click any button to continue\nclick left 5 5\n",
         "chain QUILEGA", 3, 0, 0, -1},
        {"Exit to DOS, OK at y 229", tick(8) + "click left 270 229\n", "end", 0, 5000, 1, 0},
        {"Exit to DOS by a key at OK", tick(8) + "move 270 240\nkey x\n", "end", 0, 5000, 1, 0},
        {"OK at y 254 does nothing", tick(8) + "click left 270 254\nkey Esc\n", "end", 0, 5000, 1,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        EXPECT_EQ(play("expect Introduction\nwait 40\n" + c.script), c.ended);
        EXPECT_EQ(block.returnCode, c.returnCode);
        EXPECT_EQ(block.humanTopBet, c.humanTopBet);
        EXPECT_EQ(block.tutorialMode, c.tutorialMode);
        if (c.menuLeft >= 0) {
            EXPECT_EQ(shown("Exit to DOS"), c.menuLeft == 1);
        }
        TearDown();
    }
}

// A two-page lesson: the first page cannot go back, the second goes back and forth, the step
// past it ends the lesson in the observe menu, which watches a hand of the game.
TEST_F(Tutorial, ALessonIsPagedAndFollowedByItsObserveMenu) {
    writeLesson("STUD.TUT", 40, 35);
    std::string script =
        "expect Introduction\nwait 40\n" + tick(3) + topicOk +
        "expect INTRODUCTION TO 5 CARD STUD\nexpect Click left button to continue\n"
        "expect lesson line 17\nclick right 300 200\nkey PgUp\nwait 5\n"
        "click left 300 200\nexpect lesson line 34\n"
        "expect Click left button to go forward, right button to go back\n"
        "click right 300 200\nexpect lesson line 17\nclick left 300 200\n"
        "expect lesson line 34\nclick left 300 200\n"
        "expect  Observe 5 Stud play \nwait 5\nkey Enter\n" +
        observeOk;
    EXPECT_EQ(play(script), "chain QUILEGA");
    EXPECT_EQ(block.returnCode, 9);
    EXPECT_EQ(block.gameSelection, 1);
    EXPECT_EQ(block.seatName[0], "Zadi");
}

// Only the first 250 lines of a lesson are read; a line ends at CR LF or a lone LF, and a
// Ctrl-Z ends the file.
TEST_F(Tutorial, ALessonIsReadToItsTwoHundredAndFiftiethLine) {
    {
        std::ofstream out(dir / "prog" / "DRAW.TUT", std::ios::binary);
        for (int i = 1; i <= 300; ++i)
            out << "draw line " << i << "\r\n";
    }
    std::string script = "expect Introduction\nwait 40\n" + tick(4) + topicOk;
    for (int page = 0; page < 14; ++page)
        script += "expect draw line " + std::to_string(17 * page + 17) + "\nclick left 300 200\n";
    script += "expect draw line 250\nwait 5\nclick left 300 200\nwait 20\n";
    play(script);
    EXPECT_FALSE(shown("draw line")) << "page 15 holds lines 256 to 272, never read";

    TearDown();
    SetUp();
    std::ofstream(dir / "prog" / "BRAXEN.TUT", std::ios::binary) << "first\nsecond\x1athird\r\n";
    play("expect Introduction\nwait 40\n" + tick(6) + topicOk + "expect second\nwait 5\n");
    EXPECT_TRUE(shown("first"));
    EXPECT_FALSE(shown("third"));
}

// A missing lesson is reported until the player has seen it; Esc in a lesson goes back to the
// topic menu without the observe menu.
TEST_F(Tutorial, AMissingLessonIsReportedAndEscLeavesALesson) {
    std::filesystem::remove(dir / "prog" / "MARLO.TUT");
    writeLesson("DRAW.TUT", 20, 0);
    std::string script =
        "expect Introduction\nwait 40\n" + tick(5) + topicOk +
        "expect MARLO.TUT file not found\nwait 50\nexpect MARLO.TUT file not found\n"
        "click left 5 5\nexpect Texas Hold 'em\nwait 5\n" +
        tick(4) + topicOk +
        "expect lesson line 1\nkey Esc\nexpect Texas Hold 'em\nwait 5\nkey Esc\n";
    EXPECT_EQ(play(script), "end");
}

// Clicks on the ranking list: the radio band of rank k, OK and Quit (its region reaches x 252).
std::string rank(int k) {
    return "click left 78 " + std::to_string(105 + 14 * (k - 1)) + "\n";
}
const std::string rankOk = "click left 111 245\n";
const std::string rankQuitAt240 = "click left 240 245\n";
const std::string handA = "click left 150 146\n";
const std::string handB = "click left 460 146\n";
const std::string nextAnswer = "expect Click any button to continue\nclick left 5 5\n";

// The list ticks the first rank on entry and keeps the one whose example was shown; an example
// shows both hands with the better one's caption and the rank's lines from the file.
TEST_F(Tutorial, TheRankingListShowsAnExampleOfEachRank) {
    {
        std::ofstream out(dir / "prog" / "INTRO2.TUT", std::ios::binary);
        for (int i = 1; i <= 90; ++i)
            out << "rank text " << i << "\r\n";
    }
    std::string script = "expect Introduction\nwait 40\n" + tick(2) + topicOk +
                         "expect WHAT's HIGH?\nwait 5\nclick left 78 112\n" + rank(4) + rankOk +
                         "expect  King high Flush \nexpect rank text 36\nwait 5\n"
                         "click left 300 200\nexpect Ranking of hands\nwait 5\nkey Esc\n"
                         "expect Texas Hold 'em\nwait 5\nkey Esc\n";
    EXPECT_EQ(play(script), "end");
    EXPECT_EQ(probe->rankChoice, 4);
    for (const char* line : {"rank text 28", "rank text 27", "rank text 37"})
        EXPECT_EQ(shown(line), false) << line;
}

// The Quit region of the list reaches x 252; a click between two bands ticks nothing; the
// Straight Flush example shows the royal flush as the better hand.
TEST_F(Tutorial, TheRankingListsHitRegions) {
    struct Case {
        const char* click;
        bool quiz;
    };
    for (const Case& c : {Case{"240 245", true}, Case{"252 245", true}, Case{"253 245", false}}) {
        SCOPED_TRACE(c.click);
        SetUp();
        std::ofstream(dir / "prog" / "INTRO2.TUT", std::ios::binary) << "the best hand\r\n";
        std::string script = "expect Introduction\nwait 40\n" + tick(2) + topicOk +
                             "expect WHAT's HIGH?\nwait 5\nclick left " + c.click + "\nwait 20\n";
        play(script);
        EXPECT_EQ(shown("Which hand is the winner?"), c.quiz);
        TearDown();
    }
    SetUp();
    std::ofstream(dir / "prog" / "INTRO2.TUT", std::ios::binary) << "the best hand\r\n";
    play("expect Introduction\nwait 40\n" + tick(2) + topicOk + "expect WHAT's HIGH?\nwait 5\n" +
         rank(2) + "click left 78 112\n" + rankOk +
         "expect Four of a kind\nexpect  Four Q's \nexpect  Four 6's \nwait 5\nclick left 5 5\n" +
         "expect Ranking of hands\nwait 5\nclick left 78 105\n" + rankOk +
         "expect  Royal Flush \nexpect  Straight Flush \nexpect the best hand\nwait 5\n");
    EXPECT_EQ(probe->rankChoice, 1);
}

// Six questions, each answered by a click (or a key at the pointer); Zadi's grade names the
// player and the score; Quit in a question ends the quiz without one.
TEST_F(Tutorial, ThePopQuizIsGradedOutOfSix) {
    std::ofstream(dir / "prog" / "INTRO2.TUT", std::ios::binary) << "ranks\r\n";
    struct Case {
        const char* name;
        std::string answers;
        const char* last;
    };
    const std::string right = handA + nextAnswer + handB + nextAnswer + handB + nextAnswer +
                              "move 460 146\nkey x\n" + nextAnswer + handA + nextAnswer +
                              "click right 150 146\n" + handB + nextAnswer;
    const std::string wrong = handB + nextAnswer + handA + nextAnswer + handA + nextAnswer + handA +
                              nextAnswer + handB + nextAnswer + handA + nextAnswer;
    const std::string threeRight = handA + nextAnswer + handB + nextAnswer + handB + nextAnswer +
                                   handA + nextAnswer + handB + nextAnswer + handA + nextAnswer;
    const Case cases[] = {
        {"all right", right + "expect  Zuz, you got 6 out of 6. \n",
         "You've played this game before, right Zuz?"},
        {"three right", threeRight + "expect  Zuz, you got 3 out of 6. \n",
         "Not so hot!  Might try again."},
        // The next quiz starts again from question 1 with nothing scored.
        {"Quit in question 3, then all right",
         handA + nextAnswer + handB + nextAnswer +
             "click left 320 272\nexpect Texas Hold 'em\n"
             "wait 5\n" +
             tick(2) + topicOk + "expect WHAT's HIGH?\nwait 5\n" + rankQuitAt240 +
             "expect Which hand is the winner?\nwait 5\n" + right +
             "expect  Zuz, you got 6 out of 6. \n",
         "You've played this game before, right Zuz?"},
        {"all wrong", wrong + "expect  Zuz, you got 0 out of 6. \n",
         "Who are you trying to kid, Zuz?  You missed 'em all on purpose!"},
        {"Quit", handA + nextAnswer + "click left 320 272\n", "Texas Hold 'em"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        std::ofstream(dir / "prog" / "INTRO2.TUT", std::ios::binary) << "ranks\r\n";
        std::string script = "expect Introduction\nwait 40\n" + tick(2) + topicOk +
                             "expect WHAT's HIGH?\nwait 5\n" + rankQuitAt240 +
                             "expect Which hand is the winner?\nwait 5\n" + c.answers + "expect " +
                             c.last + "\n";
        EXPECT_NE(play(script), "run end 4");
        TearDown();
    }
}

// With speech, the quiz says its title once, every question, and question 2's correction in
// the words the speech program says best.
TEST_F(Tutorial, ThePopQuizIsSpokenWithSpeech) {
    speech = true;
    std::ofstream(dir / "prog" / "INTRO2.TUT", std::ios::binary) << "ranks\r\n";
    play("expect Introduction\nwait 40\n" + tick(2) + topicOk + "expect WHAT's HIGH?\nwait 5\n" +
         rankQuitAt240 + "expect Which hand is the winner?\nwait 5\n" + handA + "wait 40\n" +
         handA + "wait 40\nclick left 320 272\nexpect Texas Hold 'em\nwait 5\nkey Esc\n");
    std::vector<std::string> said;
    for (const auto& line : trace.lines())
        if (line.rfind("say Zadi 0 4 3 4 ", 0) == 0) said.push_back(line.substr(17));
    const std::vector<std::string> expected = {"Welcome to my class Zuz.  I am Zadi",
                                               "Pop Quiz",
                                               "Which hand is the winner?",
                                               "Very good!",
                                               "Which hand is the winner?",
                                               "Wrong. Hand Bee, 10's and 5's !",
                                               "Which hand is the winner?"};
    EXPECT_EQ(said, expected);
}

// From the sign-in: Zadi's Class, a lesson, then twenty demonstration hands of five-card stud
// in a row, each dealt by the main program with every seat refilled and each back at the
// observe menu; Quit, Main Menu, and the main menu again.
TEST_F(Tutorial, TwentyDemonstrationHandsInARow) {
    writeLesson("STUD.TUT", 18, 18);
    std::string script =
        "expect What was your name again?\ntype Zare\nkey Enter\nexpect QUILLBROOK\n"
        "expect Zadi's Class\nwait 20\nclick left 210 148\nclick left 240 200\nexpect TABLE "
        "SELECTION\nclick left 210 119\nclick left 240 175\nexpect Welcome to my class "
        "Zare\nexpect "
        "Introduction\nwait 40\n" +
        tick(3) + topicOk + "expect lesson line 1\nclick left 300 200\n";
    for (int hand = 0; hand < 20; ++hand)
        script += "expect Observe\nwait 5\n" + observeOk + "expect  Observe another hand \n";
    script += "wait 5\nclick left 350 285\nexpect Introduction\nwait 5\n" + tick(7) + topicOk +
              "expect Click any button to continue\nclick left 5 5\nexpect QUILLBROOK\n";
    EXPECT_EQ(run(egaEdition(), script, "quilega", {"--no-speech"}), platform::ExitScriptUsedUp);
    std::string trace = file("trace");
    auto count = [&](const std::string& line) {
        std::size_t n = 0;
        for (auto at = trace.find(line); at != std::string::npos; at = trace.find(line, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("chain QUILEGA 9\n"), 20u);
    EXPECT_EQ(count("chain voskega.ovl 1\n"), 20u);
    EXPECT_EQ(count("chain jovaega.ovl 5\n"), 20u);
    EXPECT_EQ(count("chain QUILEGA 3\n"), 1u);
}

}  // namespace
