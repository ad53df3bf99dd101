#include "text/tutorial/zadi.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace text::tutorial {
namespace {

using platform::Machine;

struct Probe final : Zadi {
    using Zadi::dosPromptScreen;
    using Zadi::drawCardBox;
    using Zadi::menuChoice;
    using Zadi::menuCount;
    using Zadi::menuItems;
    using Zadi::mouseActive;
    using Zadi::printBg;
    using Zadi::printFg;
    using Zadi::verticalMenu;
    using Zadi::Zadi;
};

// Acts once each time the program waits with nothing new, in turn; a wait past the last step
// is a fault of the test.
struct Waits final : platform::HostInput {
    explicit Waits(std::vector<std::function<void(Machine&)>> steps) : steps(std::move(steps)) {}
    void pump(Machine&) override {}
    void idle(Machine& m, double) override {
        if (next >= steps.size()) throw std::runtime_error("waiting past the last step");
        steps[next++](m);
        m.inputArrived();
    }
    std::vector<std::function<void(Machine&)>> steps;
    std::size_t next = 0;
};

std::function<void(Machine&)> key(std::uint8_t ascii, std::uint8_t scan = 0) {
    return [=](Machine& m) { m.keyboard().push(platform::Key{ascii, scan, 0}); };
}
std::function<void(Machine&)> click(int column, int row) {
    return [=](Machine& m) {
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

class ZadiTest : public ::testing::Test {
  protected:
    ZadiTest() : machine(textConfig(), &trace), zadi(machine, block) {
        block.menuFg = 3;
        block.statusFg = 11;
        block.blackSuitColour = 0;
        block.redSuitColour = 4;
        block.cardFaceColour = 7;
    }
    void steps(std::vector<std::function<void(Machine&)>> list) {
        input = std::make_unique<Waits>(std::move(list));
        machine.setInput(input.get());
    }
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
    std::uint8_t cell(int row, int column, int byte) {
        return screen()[static_cast<std::size_t>((row - 1) * 160 + (column - 1) * 2 + byte)];
    }

    platform::Trace trace;
    main::TextSharedBlock block;
    Machine machine;
    Probe zadi;
    std::unique_ptr<Waits> input;
};

constexpr std::uint8_t F5 = 63, F7 = 65, F8 = 66, F10 = 68, Up = 72, Down = 80;

TEST_F(ZadiTest, MenuKeysChooseAtOnceWrapAndFallBackToTheFirstItem) {
    struct Case {
        const char* name;
        std::vector<std::function<void(Machine&)>> keys;
        std::int16_t choice;
    };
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
        zadi.mouseActive = 2;
        const support::ScreenBuffer before = screen();
        steps(c.keys);
        zadi.verticalMenu();
        EXPECT_EQ(zadi.menuChoice, c.choice) << c.name;
        EXPECT_EQ(screen(), before) << c.name;
    }
}

TEST_F(ZadiTest, FunctionKeysSetThePaceWithTheirToneEvenWithTheSoundOff) {
    topicItems();
    block.soundOff = 1;
    steps({key(0, F8), key(0, F7), key(0, F10), key(13)});
    zadi.verticalMenu();
    EXPECT_EQ(block.pace, 2);
    EXPECT_EQ(block.soundOff, 0);
    EXPECT_EQ(zadi.menuChoice, 1);
    std::vector<std::string> tones;
    for (const std::string& line : trace.lines())
        if (line.rfind("tone", 0) == 0) tones.push_back(line);
    EXPECT_EQ(tones, (std::vector<std::string>{"tone 700 0.5", "tone 500 0.5"}));
    steps({key(0, F5), key(0, F10), key(13)});
    zadi.verticalMenu();
    EXPECT_EQ(block.pace, 0);
    EXPECT_EQ(block.soundOff, 1);
}

TEST_F(ZadiTest, NineItemsStandFromRow15ToTheBottomRow) {
    topicItems();
    support::ScreenBuffer seen{};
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
    for (Case c : {Case{8, 4, 4}, Case{21, 5, 0}, Case{34, 3, 4}, Case{47, 6, 0}}) {
        zadi.drawCardBox(c.card, 4, 12);
        EXPECT_EQ(cell(5, 13, 0), '1') << c.card;
        EXPECT_EQ(cell(5, 14, 0), 'O') << c.card;
        EXPECT_EQ(cell(5, 15, 0), ' ') << c.card;
        EXPECT_EQ(cell(5, 14, 1), 0x70 | c.ink) << c.card;
        EXPECT_EQ(cell(6, 14, 0), c.suit) << c.card;
        EXPECT_EQ(cell(4, 12, 0), 218) << c.card;
        EXPECT_EQ(cell(7, 16, 0), 217) << c.card;
    }
    zadi.drawCardBox(12, 4, 12);  // the ace of diamonds
    EXPECT_EQ(cell(5, 13, 0), 'A');
    EXPECT_EQ(cell(5, 14, 0), ' ');
}

TEST_F(ZadiTest, CtrlBComesBackToTheScreenColoursAndHiddenCursorAsTheyWere) {
    std::int16_t attr = 0;
    support::makeAttribute(14, 1, attr);
    support::writeStringAttr(machine, 0, "LESSON", 10, 30, attr);
    machine.textVideo().setCursorShape(0x2607);
    machine.textVideo().setCursor(0, 24, 0);
    zadi.printFg = 11;
    zadi.printBg = 5;
    const support::ScreenBuffer before = screen();
    support::ScreenBuffer prompt{};
    std::uint16_t promptShape = 0;
    steps({[&](Machine& m) {
        support::saveScreen(m, prompt);
        promptShape = m.textVideo().cursorShape();
        key('x')(m);
    }});
    zadi.dosPromptScreen();
    EXPECT_EQ(prompt[0], 'C');
    EXPECT_EQ(prompt[160 * 2 + 2], '>');
    EXPECT_EQ(promptShape, 0x0607);
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(machine.textVideo().cursorShape(), 0x2607);
    EXPECT_EQ(machine.textVideo().cursor(0).row, 24);
    EXPECT_EQ(zadi.printFg, 11);
    EXPECT_EQ(zadi.printBg, 5);
}

}  // namespace
}  // namespace text::tutorial
