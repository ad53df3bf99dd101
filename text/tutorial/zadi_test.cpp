/*
 * Drives single screens and widgets of the class on an emulated machine and checks the video
 * memory, the chosen states and the fields they leave behind. Each test loads a list of steps, and
 * the machine's idle call runs the next one whenever the program waits, so keys, clicks and screen
 * pictures happen in a fixed order. The screen method is then called directly and runs until a
 * step's input ends it. Neither run nor startTextTutorial is called, so the fixture and the tests
 * set the colours, menu items and mouse flag that the screens need.
 */
#include "text/tutorial/zadi.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace text::tutorial {
namespace {

using platform::Machine;

// Makes protected members reachable from the tests by naming them again in a public place. A test
// that needs another member must add it here.
struct Probe final : Zadi {
    using Zadi::dosPromptScreen;
    using Zadi::drawCardBox;
    using Zadi::menuChoice;
    using Zadi::menuCount;
    using Zadi::menuItems;
    using Zadi::mouseActive;
    using Zadi::printBg;
    using Zadi::printFg;
    using Zadi::quizScore;
    using Zadi::rankChoice;
    using Zadi::rankLines;
    using Zadi::showRankExample;
    using Zadi::showRankList;
    using Zadi::showTestGrade;
    using Zadi::State;
    using Zadi::verticalMenu;
    using Zadi::Zadi;
};

// Acts once each time the program waits with nothing new, in turn; a wait past the last step
// is a fault of the test.
struct Waits final : platform::HostInput {
    explicit Waits(std::vector<std::function<void(Machine&)>> steps) : steps(std::move(steps)) {}
    void pump(Machine&) override {}
    // The throw turns a screen that waits for more input than the test planned into a failure
    // instead of an endless loop.
    void idle(Machine& m, double) override {
        if (next >= steps.size()) throw std::runtime_error("waiting past the last step");
        steps[next++](m);
        // Said after each step, also after one that only takes a picture and adds no key.
        m.inputArrived();
    }
    std::vector<std::function<void(Machine&)>> steps;
    std::size_t next = 0;
};

// Plain characters are given by their code alone. Extended keys have code 0 and a scan code, as in
// key(0, Down).
std::function<void(Machine&)> key(std::uint8_t ascii, std::uint8_t scan = 0) {
    return [=](Machine& m) { m.keyboard().push(platform::Key{ascii, scan, 0}); };
}
std::function<void(Machine&)> click(int column, int row) {
    return [=](Machine& m) {
        // Screen cells count from 1 and are 8 mouse units wide and high, so click(69, 14) moves to
        // 544, 104. Press and release come in the same step.
        m.mouse().hostMove((column - 1) * 8, (row - 1) * 8);
        m.mouse().hostPress(platform::MouseButton::Left);
        m.mouse().hostRelease(platform::MouseButton::Left);
    };
}

platform::MachineConfig textConfig() {
    platform::MachineConfig c;
    c.virtualClock = true;
    return c;
}

// Holds a fresh machine, shared block and Zadi for each test, with helpers to load steps and to
// read the screen.
class ZadiTest : public ::testing::Test {
  protected:
    ZadiTest() : machine(textConfig(), &trace), zadi(machine, block) {
        block.menuFg = 3;
        block.statusFg = 11;
        block.blackSuitColour = 0;
        block.redSuitColour = 4;
        block.cardFaceColour = 7;
        block.windowFg = 7;
        block.windowBg = 1;
    }
    // The machine receives only a plain pointer, so the fixture has to own the steps for as long
    // as the screen under test runs.
    void steps(std::vector<std::function<void(Machine&)>> list) {
        input = std::make_unique<Waits>(std::move(list));
        machine.setInput(input.get());
    }
    // Fills the menu by hand so that verticalMenu can be tried without showTopicMenu. Entry 0
    // stays unused, as items count from 1.
    void topicItems() {
        const char* items[] = {" Introduction   ", " What's high?   ", " 5 Card stud    ",
                               " Draw poker     ", " 7 Card stud    ", " Texas hold 'em ",
                               " Main menu      ", " Set colors...  ", " Exit to DOS    "};
        for (std::size_t i = 0; i < 9; ++i)
            zadi.menuItems[i + 1] = items[i];
        zadi.menuCount = 9;
    }
    support::ScreenBuffer screen() {
        support::ScreenBuffer s{};
        support::saveScreen(machine, s);
        return s;
    }
    // A row takes 160 bytes, two for each cell: byte 0 is the character and byte 1 its attribute.
    // The attribute at row 5, column 14 is at 640 + 26 + 1 = 667.
    std::uint8_t cell(int row, int column, int byte) {
        return screen()[static_cast<std::size_t>((row - 1) * 160 + (column - 1) * 2 + byte)];
    }
    // The screen as the next wait finds it.
    std::function<void(Machine&)> snap(support::ScreenBuffer& into) {
        return [&into](Machine& m) { support::saveScreen(m, into); };
    }

    // Members are built in the order they stand here, which matters because machine takes the
    // address of trace, and zadi takes both machine and block.
    platform::Trace trace;
    main::TextSharedBlock block;
    Machine machine;
    Probe zadi;
    std::unique_ptr<Waits> input;
};

// Keyboard scan codes, to be passed to key with a character code of 0.
constexpr std::uint8_t F5 = 63, F7 = 65, F8 = 66, F10 = 68, Up = 72, Down = 80;

TEST_F(ZadiTest, MenuKeysChooseAtOnceWrapAndFallBackToTheFirstItem) {
    struct Case {
        const char* name;
        std::vector<std::function<void(Machine&)>> keys;
        std::int16_t choice;
    };
    // Each case starts with the first item lit. Item n stands on row 15 + n, so a click on row 20
    // is item 5, while column 20 lies to the right of the box.
    const Case cases[] = {
        {"hot letter", {key('m')}, 7},
        {"hot letter in capitals", {key(0, Down), key('S')}, 8},
        {"Up wraps to the last", {key(0, Up), key(13)}, 9},
        {"Down wraps to the first", {key(0, Up), key(0, Down), key('+')}, 1},
        {"space moves down", {key(' '), key(' '), key(13)}, 3},
        {"Esc goes back to item 1", {key(0, Down), key(0, Down), key(27), key(13)}, 1},
        {"an unknown key too", {key(0, Down), key('z'), key(13)}, 1},
        {"a click highlights, a second chooses", {click(3, 20), click(3, 20)}, 5},
        {"a click off the items does nothing", {click(20, 20), key(0, Down), key(13)}, 2},
    };
    for (const Case& c : cases) {
        topicItems();
        // Set directly, which opens the mouse branches without a call to mouseReset.
        zadi.mouseActive = 2;
        const support::ScreenBuffer before = screen();
        steps(c.keys);
        zadi.verticalMenu();
        EXPECT_EQ(zadi.menuChoice, c.choice) << c.name;
        // The menu has to put back everything it covered, attributes included, whichever way the
        // choice was made.
        EXPECT_EQ(screen(), before) << c.name;
    }
}

// The function keys act inside the menu without ending it, so Enter still chooses item 1. F7 comes
// after F8, and the pace of 2 is the one the later key left.
TEST_F(ZadiTest, FunctionKeysSetThePaceWithTheirToneEvenWithTheSoundOff) {
    topicItems();
    block.soundOff = 1;
    steps({key(0, F8), key(0, F7), key(0, F10), key(13)});
    zadi.verticalMenu();
    EXPECT_EQ(block.pace, 2);
    EXPECT_EQ(block.soundOff, 0);
    EXPECT_EQ(zadi.menuChoice, 1);
    // Keeps only the trace lines that begin with "tone". F8 and F7 account for one each, and F10
    // adds none although it turns the sound back on.
    std::vector<std::string> tones;
    for (const std::string& line : trace.lines())
        if (line.rfind("tone", 0) == 0) tones.push_back(line);
    EXPECT_EQ(tones, (std::vector<std::string>{"tone 700 0.5", "tone 500 0.5"}));
    steps({key(0, F5), key(0, F10), key(13)});
    zadi.verticalMenu();
    EXPECT_EQ(block.pace, 0);
    EXPECT_EQ(block.soundOff, 1);
}

// Nine items and two borders make 11 rows, 15 to 25. The items are 16 characters wide inside
// columns 1 to 18, and each begins with a blank, so the first letter is in column 3.
TEST_F(ZadiTest, NineItemsStandFromRow15ToTheBottomRow) {
    topicItems();
    support::ScreenBuffer seen{};
    // The picture must be taken during the wait, because the menu is gone again once verticalMenu
    // returns.
    steps({[&](Machine& m) { support::saveScreen(m, seen); }, key(13)});
    zadi.verticalMenu();
    auto at = [&](int row, int column) {
        return seen[static_cast<std::size_t>((row - 1) * 160 + (column - 1) * 2)];
    };
    EXPECT_EQ(at(15, 1), 218);
    EXPECT_EQ(at(25, 18), 217);
    EXPECT_EQ(at(16, 3), 'I');
    EXPECT_EQ(at(24, 3), 'E');
}

TEST_F(ZadiTest, ATenIsOneAndOOverTwoColumnsWithItsSuitUnderTheO) {
    struct Case {
        int card;
        char suit;
        std::uint8_t ink;
    };
    // Numbers 13 apart share a rank, so these are the four tens. The suit characters 3 to 6 are
    // heart, diamond, club and spade, with ink 4 for the red suits and 0 for the black.
    for (Case c : {Case{8, 4, 4}, Case{21, 5, 0}, Case{34, 3, 4}, Case{47, 6, 0}}) {
        zadi.drawCardBox(c.card, 4, 12);
        EXPECT_EQ(cell(5, 13, 0), '1') << c.card;
        EXPECT_EQ(cell(5, 14, 0), 'O') << c.card;
        EXPECT_EQ(cell(5, 15, 0), ' ') << c.card;
        // The card face colour 7 is the background, which gives 0x74 for a red suit and 0x70 for a
        // black one.
        EXPECT_EQ(cell(5, 14, 1), 0x70 | c.ink) << c.card;
        EXPECT_EQ(cell(6, 14, 0), c.suit) << c.card;
        EXPECT_EQ(cell(4, 12, 0), 218) << c.card;
        EXPECT_EQ(cell(7, 16, 0), 217) << c.card;
    }
    zadi.drawCardBox(12, 4, 12);  // the ace of diamonds
    EXPECT_EQ(cell(5, 13, 0), 'A');
    // The ace is drawn where a ten stood just before, so a blank here also shows that the old O
    // was wiped out.
    EXPECT_EQ(cell(5, 14, 0), ' ');
}

TEST_F(ZadiTest, CtrlBComesBackToTheScreenColoursAndHiddenCursorAsTheyWere) {
    std::int16_t attr = 0;
    support::makeAttribute(14, 1, attr);
    support::writeStringAttr(machine, 0, "LESSON", 10, 30, attr);
    // Bit 0x20 in the high byte hides the text cursor, and 0x0607 is the same shape made visible.
    // The prompt must show the cursor and then bring back the hidden form.
    machine.textVideo().setCursorShape(0x2607);
    machine.textVideo().setCursor(0, 24, 0);
    zadi.printFg = 11;
    zadi.printBg = 5;
    const support::ScreenBuffer before = screen();
    support::ScreenBuffer prompt{};
    std::uint16_t promptShape = 0;
    // One step does it all: it looks at the prompt while that is up, then sends the key that
    // closes it.
    steps({[&](Machine& m) {
        support::saveScreen(m, prompt);
        promptShape = m.textVideo().cursorShape();
        key('x')(m);
    }});
    zadi.dosPromptScreen();
    EXPECT_EQ(prompt[0], 'C');
    // Offset 322 is row 3, column 2.
    EXPECT_EQ(prompt[160 * 2 + 2], '>');
    EXPECT_EQ(promptShape, 0x0607);
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(machine.textVideo().cursorShape(), 0x2607);
    EXPECT_EQ(machine.textVideo().cursor(0).row, 24);
    EXPECT_EQ(zadi.printFg, 11);
    EXPECT_EQ(zadi.printBg, 5);
}

// Reads characters from a stored picture and steps over the attribute byte between them. Rows and
// columns count from 1.
std::string text(const support::ScreenBuffer& s, int row, int column, std::size_t length) {
    std::string out;
    for (std::size_t i = 0; i < length; ++i)
        out += static_cast<char>(
            s[static_cast<std::size_t>((row - 1) * 160 + (column - 1) * 2) + 2 * i]);
    return out;
}
std::uint8_t attr(const support::ScreenBuffer& s, int row, int column) {
    return s[static_cast<std::size_t>((row - 1) * 160 + (column - 1) * 2 + 1)];
}

// The highlight wraps both ways between the first rank and the Quit box; a left press on a
// rank line or on the Quit box opens it at once, a press elsewhere does nothing.
TEST_F(ZadiTest, TheRankListWrapsAndOpensOnEnterEscOrAClick) {
    using State = Probe::State;
    struct Case {
        const char* name;
        std::vector<std::function<void(Machine&)>> keys;
        State state;
        std::int16_t choice;
        int litRow;  // the row of the highlight when the list was last drawn
    };
    support::ScreenBuffer seen{};
    // A click opens an entry without another drawing, so the click on row 14 gives choice 7 while
    // the picture still has row 8 lit. Row 19 is the middle of the Quit box.
    const Case cases[] = {
        {"Up on the first rank lights Quit",
         {key(0, Up), snap(seen), key(13)},
         State::PopQuiz,
         10,
         19},
        {"Down on Quit lights the first rank",
         {key(0, Up), key(0, Down), snap(seen), key('+')},
         State::RankExample,
         1,
         8},
        {"space moves down", {key(' '), key(' '), snap(seen), key(13)}, State::RankExample, 3, 10},
        {"another key only redraws",
         {key(0, Down), key('z'), snap(seen), key(13)},
         State::RankExample,
         2,
         9},
        {"Esc starts the quiz", {snap(seen), key(27)}, State::PopQuiz, 10, 8},
        {"a click on a rank line", {snap(seen), click(69, 14)}, State::RankExample, 7, 8},
        {"a click on the Quit box", {snap(seen), click(17, 20)}, State::PopQuiz, 10, 8},
        {"a click beside them",
         {click(70, 14), click(18, 19), snap(seen), key(13)},
         State::RankExample,
         1,
         8},
        {"Ctrl-B, then the list waits on",
         {key(2), key('x'), [](Machine& m) { EXPECT_TRUE(m.mouse().cursorVisible()); }, snap(seen),
          click(40, 16)},
         State::RankExample,
         9,
         8},
    };
    for (const Case& c : cases) {
        zadi.mouseActive = 2;
        // showRankList starts from whatever is stored here, so the value left by the case before
        // must be replaced.
        zadi.rankChoice = 1;
        steps(c.keys);
        EXPECT_EQ(zadi.showRankList(), c.state) << c.name;
        EXPECT_EQ(zadi.rankChoice, c.choice) << c.name;
        // Five of the rank rows and the middle of the Quit box. Checking the unlit ones as well
        // shows that the old highlight was taken away.
        for (int row : {8, 9, 10, 14, 16, 19}) {
            const bool lit = row == c.litRow;
            EXPECT_EQ(attr(seen, row, 11), lit ? 0x71 : 0x17) << c.name << " row " << row;
        }
        EXPECT_EQ(text(seen, 19, 11, 8), "\xB3 Quit \xB3") << c.name;
    }
}

// Each rank's two hands under their captions, the better one in bright white on the red suit
// colour, and its nine lines of INTRO2.TUT; a ten shows as "1O".
TEST_F(ZadiTest, EachRankExampleHasItsTitleCaptionsAndLines) {
    // The expected values are written out again here instead of being read from the program's
    // table. The last field counts the tens in both hands together.
    struct Case {
        const char* title;
        const char* left;
        int leftColumn;
        const char* right;
        int rightColumn;
        bool leftBetter;
        int tens;
    };
    const Case cases[] = {
        {"Straight Flush", " Royal Flush ", 16, " Straight Flush ", 51, true, 2},
        {"Four of a kind", " Four 6's ", 17, " Four Q's ", 53, false, 1},
        {"Full House", " A's and 4's Full ", 14, " 2's and 5's Full ", 50, true, 0},
        {"Flush", " King high Flush ", 14, " 8 High Flush ", 53, true, 0},
        {"Straight", " Ace high straight ", 13, " 9 high straight ", 50, true, 1},
        {"Three of a kind", " Three 10's ", 16, " Three 2's ", 53, true, 3},
        {"Two Pair", " Two pair - J's an 6's ", 11, " Two pair - A's and 8's ", 47, false, 0},
        {"One Pair", " Pair of K's ", 16, " Pair of 4's ", 52, true, 0},
        {"High Card", " King high ", 16, " Queen high ", 52, true, 1},
    };
    const auto numbered = [](int n) { return "line " + std::to_string(100 + n).substr(1); };
    // Stands in for reading INTRO2.TUT, so that the lines found on the screen show which entries
    // were used.
    for (int i = 1; i < 100; ++i)
        zadi.rankLines[static_cast<std::size_t>(i)] = numbered(i);
    for (std::int16_t k = 1; k <= 9; ++k) {
        const Case& c = cases[k - 1];
        support::ScreenBuffer seen{};
        zadi.rankChoice = k;
        // The picture is taken at the wait, then a plain key goes forward, which must lead back to
        // the list.
        steps({snap(seen), key('x')});
        EXPECT_EQ(zadi.showRankExample(), Probe::State::RankList) << c.title;
        EXPECT_EQ(zadi.rankChoice, k);
        const std::string title = c.title;
        EXPECT_EQ(text(seen, 1, main::centredColumn(title.size()), title.size()), title);
        const std::string left = c.left, right = c.right;
        EXPECT_EQ(text(seen, 9, c.leftColumn, left.size()), left) << c.title;
        EXPECT_EQ(text(seen, 9, c.rightColumn, right.size()), right) << c.title;
        // Bright white 15 on red 4 gives 0x4F. The other caption has black on the menu's
        // foreground 3, which gives 0x30.
        const std::uint8_t better = 0x4F, other = 0x30;
        EXPECT_EQ(attr(seen, 9, c.leftColumn), c.leftBetter ? better : other) << c.title;
        EXPECT_EQ(attr(seen, 9, c.rightColumn), c.leftBetter ? other : better) << c.title;
        // Columns 12 to 68 on the row of the card values, which takes in both hands: the last card
        // starts at column 64 and is five wide.
        const std::string cards = text(seen, 5, 12, 57);
        int tens = 0;
        for (std::size_t at = cards.find("1O"); at != std::string::npos;
             at = cards.find("1O", at + 1))
            ++tens;
        EXPECT_EQ(tens, c.tens) << c.title;
        EXPECT_EQ(text(seen, 4, 12, 1), "\xDA") << c.title;
        EXPECT_EQ(text(seen, 4, 48, 1), "\xDA") << c.title;
        EXPECT_EQ(text(seen, 12, 6, 7), numbered(9 * k - 8)) << c.title;
        EXPECT_EQ(text(seen, 20, 6, 7), numbered(9 * k)) << c.title;
    }
}

// The grade line: a blank before the name, the number's own blank, and a blank at the end.
TEST_F(ZadiTest, TheGradeLineIsCentredOnRowSixWithItsBlanks) {
    block.seatName[main::HumanSeat] = "Zuz";
    // The lowest and the highest score. Both have one digit, so the line is 26 characters long
    // each time and starts at column 28.
    for (std::int16_t score : {0, 6}) {
        support::ScreenBuffer seen{};
        zadi.quizScore = score;
        steps({snap(seen), key('x')});
        zadi.showTestGrade();
        const std::string line = " Zuz, you got " + std::to_string(score) + " out of 6. ";
        EXPECT_EQ(text(seen, 6, 28, 26), line);
        // The felt was never painted in this test, so the cells around the line hold zero bytes.
        // Blanks found at 28 and 53 therefore belong to the line itself.
        EXPECT_NE(text(seen, 6, 27, 1), " ");
        EXPECT_NE(text(seen, 6, 54, 1), " ");
        EXPECT_EQ(attr(seen, 6, 28), 0x17);
    }
}

}  // namespace
}  // namespace text::tutorial
