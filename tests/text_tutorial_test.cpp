// Zadi's class of the text edition through the program itself, over a block as the main
// program or a game module leaves it, and through the edition from the sign-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "platform/cp437.h"
#include "platform/program.h"
#include "tests/scenario.h"
#include "text/edition.h"
#include "text/tutorial/zadi.h"

namespace {

using text::main::TextSharedBlock;

class TextTutorial : public Scenario {
  protected:
    void SetUp() override {
        Scenario::SetUp();
        block = TextSharedBlock{};
        block.colourDisplay = -1;
        block.tableFg = 2;
        block.menuFg = 3;
        block.windowFg = 7;
        block.windowBg = 1;
        block.adviceFg = 15;
        block.adviceBg = 4;
        block.statusFg = 11;
        block.redSuitColour = 4;
        block.cardFaceColour = 7;
        block.startingStake = 250;
        block.seatMoney = {12, 300, 0, 249, 250};
        block.savedName = "Zuz";
        block.seatName[0] = "Zadi";
        block.pace = 3;
        block.humanTopBet = 77;
        block.mouseOff = 1;
        trace = platform::Trace{};
    }

    // Runs ZADI alone in text mode; how it ended: "returned" (the exit to DOS) or "chain FILE".
    std::string play(const std::string& script) {
        platform::MachineConfig config;
        config.virtualClock = true;
        config.seed = 3;
        platform::Machine machine(config, &trace);
        machine.dos().mapDrive('C', dir / "prog");
        platform::ScriptInput input(platform::parseScript(script), true);
        machine.setInput(&input);
        text::tutorial::Zadi zadi(machine, block);
        std::string ended = "returned";
        try {
            zadi.run();
        } catch (const platform::ProgramChain& c) {
            ended = "chain " + c.fileName;
        } catch (const platform::RunEnd& e) {
            ADD_FAILURE() << e.message;
            ended = "run end";
        }
        screen = machine.screenRows();
        return ended;
    }

    bool shown(const std::string& text) const {
        for (const auto& row : screen)
            if (row.find(text) != std::string::npos) return true;
        return false;
    }

    // LINES lines "lesson line N", the end marker at MARKERLINE (0: none).
    void writeLesson(const char* file, int lines, int markerLine) {
        std::ofstream out(dir / "prog" / file, std::ios::binary);
        for (int i = 1; i <= lines; ++i)
            out << (i == markerLine ? std::string("endf ") : "lesson line " + std::to_string(i))
                << "\r\n";
    }

    TextSharedBlock block;
    platform::Trace trace;
};

const std::string topics = "expect Zozedoz'u Vevoz\n";

// Every start refills the seats and plays in practice at the slow pace under the saved name;
// after a demonstration hand the class opens on that game's observe menu, else on the topics.
TEST_F(TextTutorial, EveryStartRefillsTheTableAndOpensWhereTheChainCameFrom) {
    for (int code : {0, 3, 5, 6, 7, 8, 9, 42}) {
        for (std::int16_t back : {0, 1}) {
            SCOPED_TRACE(std::to_string(code) + " back " + std::to_string(back));
            SetUp();
            block.returnCode = static_cast<std::int16_t>(code);
            block.cardBackColour = back;
            const bool observed = code >= 5 && code <= 8;
            if (observed) {
                EXPECT_EQ(play("expect Instructions for playing in tutorial mode\n"
                               "expect  Observe another hand \nkey o\n"),
                          "chain QUIL");
                EXPECT_EQ(block.returnCode, 9);
                EXPECT_EQ(block.gameSelection, code - 4);
                EXPECT_EQ(block.seatName[0], "Zadi");
                EXPECT_EQ(block.humanTopBet, 77);
            } else {
                EXPECT_EQ(play(topics + "key e\n"), "returned");
                EXPECT_EQ(block.returnCode, code);
                EXPECT_EQ(block.seatName[0], "Zuz");
                EXPECT_EQ(block.humanTopBet, 5000);
            }
            EXPECT_EQ(block.seatMoney, (std::array<float, 5>{250, 250, 250, 250, 250}));
            EXPECT_EQ(block.pace, 0);
            EXPECT_EQ(block.practiceMode, 1);
            EXPECT_EQ(block.tutorialMode, 1);
            EXPECT_EQ(block.cardBackColour, back == 0 ? 4 : 1);
            TearDown();
        }
    }
}

// Hold 'em's observe menu is one blank wider; after a lesson the first item names the game.
TEST_F(TextTutorial, HoldEmsObserveItemsAreOneBlankLonger) {
    block.returnCode = 8;
    EXPECT_EQ(play("expect Review lesson\nkey q\n" + topics + "key e\n"), "returned");
    SetUp();
    block.returnCode = 8;
    writeLesson("BRAXEN.TUT", 20, 18);
    const std::string lesson = "expect Introduction to Texas hold 'em\nkey Space\n";
    EXPECT_EQ(play("expect Review lesson\nkey r\n" + lesson + "expect  Observe hold 'em play \n" +
                   "key o\n"),
              "chain QUIL");
    EXPECT_EQ(block.gameSelection, 4);
}

TEST_F(TextTutorial, TheTopicMenuHasNineItemsOnColourAndEightOnMonochrome) {
    const char* items[] = {" Introduction   ", " What's high?   ", " 5 Card stud    ",
                           " Draw poker     ", " 7 Card stud    ", " Texas hold 'em ",
                           " Main menu      ", " Set colors...  ", " Exit to DOS    "};
    for (std::int16_t display : {-1, 0}) {
        SCOPED_TRACE(display);
        SetUp();
        block.colourDisplay = display;
        // The last item ends the program; "s" on monochrome is no item and stays in the menu.
        const std::string noItem = display == 0 ? "key s\nwait 5\n" + topics : "";
        EXPECT_EQ(play(topics + "snap " + (dir / "menu").string() + "\n" + noItem +
                       "key Up\nkey Enter\n"),
                  "returned");
        std::ifstream dump(dir / "menu");
        std::vector<std::string> rows;
        for (std::string line; std::getline(dump, line);)
            rows.push_back(line);
        ASSERT_GE(rows.size(), 25u);
        int row = display != 0 ? 15 : 16;
        EXPECT_NE(rows[static_cast<std::size_t>(row)].find(items[0]), std::string::npos);
        for (const char* item : items) {
            if (display == 0 && std::string(item) == " Set colors...  ") continue;
            EXPECT_NE(rows[static_cast<std::size_t>(row++)].find(item), std::string::npos) << item;
        }
        EXPECT_EQ(row, 24);
        // The exit to DOS leaves a blank screen.
        EXPECT_EQ(screen, std::vector<std::string>(25));
        TearDown();
    }
}

TEST_F(TextTutorial, EachWayOutSetsItsCodeAndItsTarget) {
    writeLesson("STUD.TUT", 20, 18);
    struct Case {
        const char* name;
        std::string script;
        const char* ended;
        std::int16_t returnCode, humanTopBet, gameSelection;
        const char* seat0;
    };
    const std::string lesson = "key 5\nexpect Introduction to 5 card stud\nkey Space\n";
    const Case cases[] = {
        {"Main menu", "key m\n", "chain QUIL", 3, 10, 0, "Zuz"},
        {"Set colors", "key S\n", "chain QUIL", 8, 5000, 0, "Zuz"},
        {"Exit to DOS", "key e\n", "returned", 0, 5000, 0, "Zuz"},
        {"a lesson, then observe", lesson + "expect  Observe 5 Stud play \nkey o\n", "chain QUIL",
         9, 5000, 1, "Zadi"},
        {"Quit the observe menu",
         lesson + "expect  Observe 5 Stud play \nkey q\n" + topics + "key e\n", "returned", 0, 5000,
         0, "Zuz"},
        {"What's high? without its file",
         "key w\nexpect INTRO2.TUT file not found\nkey x\n" + topics + "key e\n", "returned", 0,
         5000, 0, "Zuz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        block.returnCode = 0;
        block.gameSelection = 0;
        EXPECT_EQ(play(topics + c.script), c.ended);
        EXPECT_EQ(block.returnCode, c.returnCode);
        EXPECT_EQ(block.humanTopBet, c.humanTopBet);
        EXPECT_EQ(block.gameSelection, c.gameSelection);
        EXPECT_EQ(block.seatName[0], c.seat0);
    }
}

// The reader's pages for a run of keys and clicks, as the lesson file and its end marker make
// them: the prompt offers a way back only where there is one, and Esc leaves for the topics.
TEST_F(TextTutorial, TheLessonReaderPagesToTheEndMarker) {
    struct Case {
        const char* name;
        int lines, markerLine;
        bool mouse;
        std::string script;
        const char* after;  // what the screen shows once the lesson is left
    };
    const std::string first = "expect lesson line 17\n", second = "expect lesson line 34\n";
    const std::string observe = "expect  Observe 5 Stud play \n";
    const Case cases[] = {
        {"line 18: one page, no way back", 40, 18, false,
         first + "expect Press any key to continue\nkey PgUp\nwait 5\n" + first + "key x\n",
         " Observe 5 Stud play "},
        {"two pages, back and forth", 40, 35, false,
         first + "key Space\n" + second +
             "expect PgUp = go back, any other key to continue\nkey PgUp\n" + first +
             "key Space\n" + second + "key Space\n",
         " Observe 5 Stud play "},
        {"Esc leaves for the topics", 40, 35, false, first + "key Space\n" + second + "key Esc\n",
         "Zozedoz'u Vevoz"},
        {"Ctrl-B shows the DOS prompt and turns the page", 40, 35, false,
         first + "key Ctrl-B\nexpect C>cd\nkey x\n" + second + "key Esc\n", "Zozedoz'u Vevoz"},
        {"the right button goes back only where it can", 40, 35, true,
         first + "expect Click left button to continue\nclick right 40 10\nwait 5\n" + first +
             "click left 40 10\n" + second +
             "expect Click left button to go forward, right button to go back\n"
             "click right 40 10\n" +
             first + "click left 40 10\n" + second + "click left 40 10\n",
         " Observe 5 Stud play "},
        {"past its lines the pages are empty", 20, 0, false,
         first + "key Space\nexpect PgUp = go back\nkey Esc\n", "Zozedoz'u Vevoz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        block.mouseOff = c.mouse ? 0 : 1;
        writeLesson("STUD.TUT", c.lines, c.markerLine);
        EXPECT_EQ(play(topics + "key 5\n" + c.script + "expect " + c.after + "\nwait 5\n" +
                       (std::string(c.after) == "Zozedoz'u Vevoz" ? "key e\n" : "key q\nkey e\n")),
                  "returned");
        TearDown();
    }
}

// A missing lesson is named in a message box that waits for the player, then the topics again.
TEST_F(TextTutorial, AMissingLessonIsReportedInAMessageBox) {
    struct Case {
        const char* key;
        const char* name;
        // Row 15 of the box; a text of odd length sits a half column right, as every centring.
        const char* row;
    };
    for (const Case& c : {Case{"key i\n", "INTRO.TUT", "│ INTRO.TUT file not found │"},
                          Case{"key d\n", "DRAW.TUT", "│  DRAW.TUT file not found│"}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        const std::string key = c.key, name = c.name;
        EXPECT_EQ(play(topics + key + "expect " + name + " file not found\nsnap " +
                       (dir / "box").string() + "\n" + "expect Press any key to continue\nkey x\n" +
                       topics + "key e\n"),
                  "returned");
        std::ifstream dump(dir / "box");
        std::vector<std::string> rows;
        for (std::string line; std::getline(dump, line);)
            rows.push_back(line);
        ASSERT_GE(rows.size(), 25u);
        EXPECT_NE(rows[14].find(c.row), std::string::npos) << rows[14];
        EXPECT_NE(rows[12].find("┌─"), std::string::npos) << rows[12];
        TearDown();
    }
}

// The road from the list through an example to the quiz: each answer's line in the message box,
// then the grade and its remark; Quit leaves without a grade and the next quiz starts afresh.
TEST_F(TextTutorial, ThePopQuizAnswersEachQuestionAndGrades) {
    {
        std::ofstream out(dir / "prog" / "INTRO2.TUT", std::ios::binary);
        for (int i = 1; i <= 81; ++i)
            out << "rank line " << i << "\r\n";
    }
    const std::string rights[6] = {"Very good!",
                                   "That is correct!",
                                   "You're right!",
                                   "That is correct!",
                                   "Very good, you picked the straight!",
                                   "That's correct, you caught the third 4!"};
    const std::string wrongs[6] = {
        "Wrong, hand A with a King high!",
        "Wrong, hand B - 1O's and 5's !",
        "Wrong, full house beats the flush!",
        "Wrong. We ain't playing bridge! The A high heart flush wins.",
        "Wrong, the straight beats the two pair!",
        "Wrong, trips beats 2 pair all day!",
    };
    const std::string winners = "abbbab", losers = "baaaba";
    const auto answers = [&](bool right, int from, int to) {
        std::string script;
        for (int q = from; q < to; ++q)
            script += "expect Which hand is the winner?\nkey " +
                      std::string(1, (right ? winners : losers)[static_cast<std::size_t>(q)]) +
                      "\nexpect " + (right ? rights : wrongs)[q] + "\nkey x\n";
        return script;
    };
    const std::string quiz = "key w\nexpect Ranking of hands (highest to lowest)\nkey Esc\n";
    const std::string gradeOf6 =
        "expect  Zuz, you got 6 out of 6. \nexpect You've played this game before, right Zuz?\n"
        "key x\n" +
        topics;
    struct Case {
        const char* name;
        std::string script;
    };
    const Case cases[] = {
        {"all right, after an example",
         "key w\nexpect Select item for examples and more detail\nkey Enter\n"
         "expect  Royal Flush \nexpect  Straight Flush \nexpect rank line 9\nkey Space\n"
         "expect Ranking of hands\nkey Esc\n" +
             answers(true, 0, 6) + gradeOf6},
        {"none right",
         quiz + answers(false, 0, 6) +
             "expect  Zuz, you got 0 out of 6. \n"
             "expect Who ya trying to con, Zuz?.  You must missed 'em all on purpose!\nkey x\n" +
             topics},
        {"Quit in question 4, then again from the first",
         quiz + answers(true, 0, 3) + "expect Which hand is the winner?\nkey q\n" + topics + quiz +
             answers(true, 0, 6) + gradeOf6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(play(topics + c.script + "key e\n"), "returned");
    }
}

// Lines are shown as the file has them, control bytes as their glyphs, but never past column 80.
TEST_F(TextTutorial, LessonLinesStayOnTheirRowAndShowEveryByte) {
    {
        std::ofstream out(dir / "prog" / "STUD.TUT", std::ios::binary);
        out << "bell \x07 here" << std::string(90, 'x') << "\r\nsecond line\r\nendf \r\n";
        for (int i = 4; i <= 17; ++i)
            out << "\r\n";
        out << "endf \r\n";
    }
    EXPECT_EQ(play(topics + "key 5\nexpect second line\nsnap " + (dir / "page").string() +
                   "\nkey Esc\n" + topics + "key e\n"),
              "returned");
    std::ifstream dump(dir / "page");
    std::vector<std::string> rows;
    for (std::string line; std::getline(dump, line);)
        rows.push_back(line);
    ASSERT_GE(rows.size(), 25u);
    EXPECT_NE(rows[3].find("bell " + platform::cp437ToUtf8("\x07") + " here"), std::string::npos);
    EXPECT_EQ(rows[4].rfind("░░░│ second line", 0), 0u) << rows[4];
}

}  // namespace

namespace {

// The edition's own programs over a block and a program directory of the test's making.
class TextTutorialRun : public TextTutorial {
  protected:
    void SetUp() override {
        TextTutorial::SetUp();
        for (const char* program : {"QUIL.EXE", "zadi.ovl"})
            std::ofstream(dir / "prog" / program) << "";
        writeLesson("STUD.TUT", 40, 35);
    }

    // The block as a demonstration hand of five-card stud leaves it on its way back.
    void afterAHand() {
        block.returnCode = 5;
        block.tutorialMode = 1;
        block.practiceMode = 1;
        block.pace = 0;
        block.gameSelection = 1;
        block.seatName = {"Zadi", "Vadu", "Raro", "Zare", "Vovo"};
        block.seatHands = {1, 1, 1, 1, 1};
        block.ante = 1;
        block.smallBet = 2;
        block.bigBet = 5;
        block.tableLimit = 5;
        block.mouseOff = 1;
    }

    // Runs the chain of programs from START over `block`; the run's status.
    int chainFrom(const std::string& start, const std::string& script) {
        platform::MachineConfig config;
        config.virtualClock = true;
        config.seed = 3;
        platform::Machine machine(config, &trace);
        machine.dos().mapDrive('C', dir / "prog");
        platform::ScriptInput input(platform::parseScript(script), true);
        machine.setInput(&input);
        const platform::Edition edition = text::textEdition();
        platform::ProgramFactory factory = [&](std::string_view stem) {
            std::unique_ptr<platform::Program> program;
            for (const platform::ProgramFile& p : edition.programs)
                if (p.stem == stem) program = p.make(machine, block);
            return program;
        };
        std::string message;
        int status = ExitNormal;
        try {
            status = platform::runPrograms(machine, block, factory, start, message);
        } catch (const platform::RunEnd& e) {
            status = e.status;
            message = e.message;
        }
        screen = machine.screenRows();
        EXPECT_EQ(message, "");
        return status;
    }

    bool traced(const std::string& line) const {
        const auto& lines = trace.lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    static constexpr int ExitNormal = platform::ExitNormal;
};

// From the sign-in to a lesson and its demonstration hand: the class hands the main program a
// table for Zadi in practice at the slow pace, and the main program deals it to the module
// (which this program directory lacks, so the run stops at its chain).
TEST_F(TextTutorialRun, TheMainMenuTheClassALessonAndADemonstrationHand) {
    const std::string script =
        "expect What was your name again?\n"
        "type Zuz\nkey Enter\n"
        "expect Do you wish to use the mouse, Zuz?\n"
        "type n\n"
        "expect Play poker\n"
        "key z\n"
        "expect Select table\nkey Enter\n" +
        topics +
        "key 5\nexpect lesson line 17\nkey Space\n"
        "expect lesson line 34\nkey PgUp\n"
        "expect lesson line 17\nkey Space\n"
        "expect lesson line 34\nkey Space\n"
        "expect  Observe 5 Stud play \nkey o\n";
    EXPECT_EQ(run(text::textEdition(), script, "quil"), platform::ExitMissingProgram)
        << file("dump");
    const std::string all = file("trace");
    const auto toQuil = all.find("chain QUIL 9\n");
    ASSERT_NE(toQuil, std::string::npos) << all;
    const std::string toHand = all.substr(toQuil, all.find("chain stud.ovl 9\n") - toQuil);
    for (const char* line : {"block gameSelection 1\n", "block pace 0\n", "block practiceMode 1\n",
                             "block seatName \"Zadi\","})
        EXPECT_NE(toHand.find(line), std::string::npos) << line;
    EXPECT_NE(all.find("chain stud.ovl 9\n"), std::string::npos) << all;
}

// The whole road: the class deals a demonstration hand through the main program's pass, Zadi
// plays it in the five-card stud module, and the class offers another; then the main menu.
TEST_F(TextTutorialRun, ADemonstrationHandPlaysThroughAndComesBackToTheClass) {
    for (const char* program : {"stud.ovl", "zadi.ovl"})
        std::ofstream(dir / "prog" / program) << "";
    const std::string script =
        "expect What was your name again?\n"
        "type Zuz\nkey Enter\n"
        "expect Do you wish to use the mouse, Zuz?\n"
        "type n\n"
        "expect Play poker\n"
        "key z\n"
        "expect Select table\nkey Enter\n" +
        topics +
        "key 5\nexpect lesson line 17\nkey Space\n"
        "expect lesson line 34\nkey Space\n"
        "expect  Observe 5 Stud play \nkey o\n"
        "expect  Observe another hand \nkey q\n" +
        topics + "key m\nexpect Play poker\nkey e\n";
    EXPECT_EQ(run(text::textEdition(), script, "quil"), platform::ExitNormal) << file("dump");
    const std::string all = file("trace");
    const std::vector<std::string> order = {"chain QUIL 9\n", "chain stud.ovl 9\n",
                                            "chain zadi.ovl 5\n", "chain QUIL 3\n"};
    std::size_t at = 0;
    for (const std::string& line : order) {
        at = all.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << all;
    }
}

// Back from the hand the class offers another; the main menu then shows the player's own name
// with the class's mode and pace, as the player has no settings file.
TEST_F(TextTutorialRun, BackFromAHandToTheClassAndOnToTheMainMenu) {
    afterAHand();
    const std::string script = "expect  Observe another hand \nkey q\n" + topics +
                               "key m\nexpect GAME MODE: Practice\nexpect GAME PACE: Slow\n"
                               "expect Play poker\nkey e\n";
    EXPECT_EQ(chainFrom("ZADI", script), ExitNormal);
    EXPECT_TRUE(traced("chain QUIL 3"));
    EXPECT_EQ(block.seatName[0], "Zuz");
    EXPECT_EQ(block.humanTopBet, 10);
}

// The colour screen reached from the class after a demonstration hand leaves the player's saved
// game alone and files the player's own mode, pace and game, not the class's.
TEST_F(TextTutorialRun, TheColoursFromTheClassKeepThePlayersGameAndSettings) {
    const std::string saved(123, '\x5A');
    std::ofstream(dir / "prog" / "ZUZ.POK", std::ios::binary) << saved;
    afterAHand();
    const std::string script = "expect  Observe another hand \nkey q\n" + topics +
                               "key s\nexpect Sample text window\nkey a\n" + topics + "key e\n";
    EXPECT_EQ(chainFrom("ZADI", script), ExitNormal);
    EXPECT_TRUE(traced("chain QUIL 8"));
    EXPECT_TRUE(traced("chain zadi.ovl 0"));
    EXPECT_EQ(file("prog/ZUZ.POK"), saved);
    const std::string settings = file("prog/ZUZ.CNF");
    ASSERT_GE(settings.size(), 15u) << settings;
    EXPECT_EQ(settings.substr(settings.size() - 15), " 0 \r\n 0 \r\n 0 \r\n") << settings;
}

}  // namespace
