/*
 * Tests the parser alone first, then ScriptInput driving a Machine on a virtual clock. The machine
 * tests have no loop of their own for time: they poll for keys or buttons, and that polling lets
 * the script act. Runs that are meant to end by a deadline catch RunEnd and look at its status and
 * message.
 */
#include "platform/backends/headless/script.h"

#include <gtest/gtest.h>

#include "platform/backends/headless/script_input.h"
#include "platform/program_flow.h"

namespace platform {
namespace {

using Kind = ScriptStep::Kind;

TEST(ScriptParser, ReadsEveryCommand) {
    auto steps = parseScript(
        "# a comment\n"
        "key Esc\r\n"
        "type Zu z\n"
        "\n"
        "click right 10 20\n"
        "press left 1 2\n"
        "move 3 4\n"
        "release left 5 6\n"
        "wait 30\n"
        "wait 6\n"
        "expect  You won $\n"
        "snap shot.txt\n"
        "key \xc3\xa9\n");
    std::vector<Kind> kinds;
    for (const auto& s : steps)
        kinds.push_back(s.kind);
    // "Zu z" makes four key steps and click makes two, while the comment, the blank line and the
    // waits make none: 13 in all.
    std::vector<Kind> want = {Kind::Key,    Kind::Key,     Kind::Key,   Kind::Key,  Kind::Key,
                              Kind::Press,  Kind::Release, Kind::Press, Kind::Move, Kind::Release,
                              Kind::Expect, Kind::Snap,    Kind::Key};
    ASSERT_EQ(kinds, want);
    EXPECT_EQ(steps[0].key.scan, 0x01);
    EXPECT_EQ(steps[1].key.ascii, 'Z');
    EXPECT_EQ(steps[3].key.ascii, ' ');
    EXPECT_EQ(steps[5].button, MouseButton::Right);
    EXPECT_EQ(steps[6].x, 10);
    EXPECT_EQ(steps[6].y, 20);
    EXPECT_EQ(steps[10].gapTicks, 36u);  // the waits before it add up
    EXPECT_EQ(steps[9].gapTicks, 1u);
    EXPECT_EQ(steps[10].text, " You won $");  // blanks inside the text count
    EXPECT_EQ(steps[10].lineNumber, 11);
    EXPECT_EQ(steps[11].text, "shot.txt");
    EXPECT_EQ(steps[12].key.ascii, 130);  // e acute in code page 437
}

TEST(ScriptParser, ATrailingWaitStillTakesItsTime) {
    auto steps = parseScript("key a\nwait 100\n");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].kind, Kind::Nothing);
    EXPECT_EQ(steps[1].gapTicks, 100u);
}

TEST(ScriptParser, BadLinesNameTheirLine) {
    const char* bad[] = {
        "key",       "key Escape", "click middle 1 2", "click left 1", "move 1 x", "wait -3",
        "wait soon", "type",       "expect",           "snap",         "dance"};
    for (const char* line : bad) {
        try {
            // A good line goes first, so the reported number has to be that of the bad line, 2.
            parseScript(std::string("key a\n") + line + "\n");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
        }
    }
}

MachineConfig config() {
    MachineConfig c;
    c.virtualClock = true;
    return c;
}

// Polls the keyboard the way a menu waits on a key, and notes the tick of each key.
std::vector<std::uint32_t> keyTicks(Machine& m, int keys) {
    std::vector<std::uint32_t> ticks;
    // Should the keys not come, the script's own deadline ends this loop with RunEnd.
    while (static_cast<int>(ticks.size()) < keys) {
        if (m.takeKey()) ticks.push_back(m.clock().biosTicks());
    }
    return ticks;
}

TEST(ScriptInput, StepsTakeEffectOneTickApartUnlessAWaitAsksForMore) {
    Machine m(config());
    ScriptInput script(parseScript("key a\nkey b\nwait 20\nkey c\n"), false);
    m.setInput(&script);
    std::uint32_t start = m.clock().biosTicks();
    auto ticks = keyTicks(m, 3);
    // The first step has its gap set to 0, so its key is there within the starting tick.
    EXPECT_EQ(ticks[0] - start, 0u);
    EXPECT_EQ(ticks[1] - ticks[0], 1u);
    EXPECT_EQ(ticks[2] - ticks[1], 20u);
}

TEST(ScriptInput, MouseStepsUseCellsInTheTextEdition) {
    Machine m(config());
    ScriptInput script(parseScript("press left 10 3\nrelease left 11 3\n"), true);
    m.setInput(&script);
    m.mouseReset();
    int x = 0, y = 0;
    // The empty body is enough, as asking for the button is what lets the script move on. Cell 10,
    // 3 then reads as 80, 24.
    while (!m.mouseDown(MouseButton::Left)) {
    }
    m.mousePosition(x, y);
    EXPECT_EQ(x, 80);
    EXPECT_EQ(y, 24);
    while (m.mouseDown(MouseButton::Left)) {
    }
    m.mousePosition(x, y);
    EXPECT_EQ(x, 88);
    EXPECT_EQ(m.mousePresses(MouseButton::Left), 1);
}

TEST(ScriptInput, ExpectHoldsTheScriptUntilTheTextIsShown) {
    Machine m(config());
    ScriptInput script(parseScript("expect READY\nkey x\n"), false);
    m.setInput(&script);
    // The key step behind the expect must not get through while the text is missing, however often
    // the keyboard is polled.
    for (int i = 0; i < 500; ++i)
        EXPECT_FALSE(m.takeKey().has_value());
    m.textVideo().poke(0xB800, 0, 'R');
    // Characters sit at the even offsets, with attributes between them, so letter i goes to i * 2.
    for (int i = 1; i < 5; ++i)
        m.textVideo().poke(0xB800, i * 2, "READY"[i]);
    auto ticks = keyTicks(m, 1);
    EXPECT_FALSE(ticks.empty());
}

TEST(ScriptInput, AFailedExpectEndsTheRunAfterTenVirtualMinutesWithTheScreen) {
    Machine m(config());
    ScriptInput script(parseScript("expect NEVER\n"), false);
    m.setInput(&script);
    m.textVideo().poke(0xB800, 0, 'Z');
    try {
        for (;;)
            m.takeKey();
    } catch (const RunEnd& end) {
        EXPECT_EQ(end.status, ExitExpectFailed);
        EXPECT_NE(end.message.find("NEVER"), std::string::npos);
        // Screen rows are listed behind a bar, so the Z in the first cell follows it directly and
        // shows that the screen is in the message.
        EXPECT_NE(end.message.find("|Z"), std::string::npos);
        double minutes = static_cast<double>(m.clock().elapsedCycles()) / PitHz / 60;
        // Elapsed cycles over PitHz are seconds, and 0.01 minutes allows 0.6 of a second either
        // way.
        EXPECT_NEAR(minutes, 10, 0.01);
    }
}

TEST(ScriptInput, AUsedUpScriptEndsTheRunTenVirtualMinutesLater) {
    Machine m(config());
    ScriptInput script(parseScript("key a\n"), false);
    m.setInput(&script);
    int keys = 0;
    try {
        // Adds 1 for each poll that gives a key; the loop has no other way out than RunEnd. The
        // sum must be 1, so the script's key came once and wasn't repeated.
        for (;;)
            keys += m.takeKey().has_value();
    } catch (const RunEnd& end) {
        EXPECT_EQ(end.status, ExitScriptUsedUp);
    }
    EXPECT_EQ(keys, 1);
    double minutes = static_cast<double>(m.clock().elapsedCycles()) / PitHz / 60;
    EXPECT_NEAR(minutes, 10, 0.01);
}

}  // namespace
}  // namespace platform
