/*
 * Runs the installer's screen routines and choices on an emulated Machine and compares what they
 * leave in text video memory. The fixture sets the virtual clock or queues keys, calls a member
 * that Probe opens up, then reads characters and attributes back from page 0. Keys come through
 * Waits, one step for each wait of the program, so a test can also tell how many waits there were.
 */
#include "install/install.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/program_flow.h"

namespace install {
namespace {

using platform::Machine;

struct Probe final : Install {
    using Install::abortOnError;
    using Install::askYesNo;
    using Install::blinkNext;
    using Install::chooseEdition;
    using Install::dayOfWeek;
    using Install::egaEdition;
    using Install::Install;
    using Install::showClockLine;
    using Install::showErrorBox;
    using Install::showMessageLine;
    using Install::weekdayName;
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
    // Captured by value, since the step runs after this call has returned. ASCII 0 with a scan
    // code makes an extended key, such as key(0, 0x48) for Up.
    return [=](Machine& m) { m.keyboard().push(platform::Key{ascii, scan, 0}); };
}

platform::MachineConfig virtualConfig() {
    platform::MachineConfig c;
    c.virtualClock = true;
    return c;
}

class InstallScreen : public ::testing::Test {
  protected:
    InstallScreen() : machine(virtualConfig(), &trace), install(machine) {}
    void steps(std::vector<std::function<void(Machine&)>> list) {
        input = std::make_unique<Waits>(std::move(list));
        machine.setInput(input.get());
    }
    void setClock(platform::Date date, int hours, int minutes) {
        machine.virtualClock()->set(date, platform::TimeOfDay{hours, minutes, 0, 0});
    }
    // Columns FIRST..LAST of ROW, as UTF-8.
    std::string cells(int row, int first, int last) {
        std::string row437;
        for (int column = first; column <= last; ++column)
            row437 += static_cast<char>(machine.textVideo().page(0)[offset(row, column)]);
        return platform::cp437ToUtf8(row437);
    }
    std::uint8_t attribute(int row, int column) {
        return machine.textVideo().page(0)[offset(row, column) + 1];
    }
    static std::size_t offset(int row, int column) {
        // Rows and columns count from 1 and a cell takes two bytes, character then attribute. Row
        // 24, column 28 gives (23 * 80 + 27) * 2 = 3734, with its attribute at 3735.
        return static_cast<std::size_t>(((row - 1) * 80 + column - 1) * 2);
    }

    // Members are built in this order: trace must exist before machine takes its address, and
    // machine before install is handed it.
    platform::Trace trace;
    Machine machine;
    Probe install;
    std::unique_ptr<Waits> input;
};

TEST_F(InstallScreen, TheTimeFieldIsTwelveHourWithALeadingZero) {
    struct Case {
        int hours, minutes;
        const char* shown;
    };
    // Hour 0 and hour 12 both show as 12, with AM and PM telling them apart; 13 wraps to 01.
    for (Case c : {Case{0, 5, "12:05 AM"}, Case{12, 0, "12:00 PM"}, Case{13, 7, "01:07 PM"},
                   Case{9, 30, "09:30 AM"}, Case{11, 59, "11:59 AM"}, Case{23, 0, "11:00 PM"}}) {
        setClock({2026, 12, 27}, c.hours, c.minutes);
        install.showClockLine();
        EXPECT_EQ(cells(24, 28, 35), c.shown) << c.hours << ":" << c.minutes;
        EXPECT_EQ(attribute(24, 28), 0x02);
    }
    EXPECT_EQ(cells(24, 15, 24), "12-27-2026");
}

TEST_F(InstallScreen, WeekdaysRunFromSundayToSaturdayCentredOnColumnSeven) {
    // 2026-12-27 is a Sunday.
    // From 7 - LEN/2, an exact half to the even column.
    const char* fields[] = {"  Sunday   ", "  Monday   ", "  Tuesday  ", "Wednesday  ",
                            " Thursday  ", "  Friday   ", " Saturday  "};
    for (int d = 0; d < 7; ++d) {
        // Counting in days carries over the year's end: d = 5 gives 2027-01-01.
        setClock(platform::dateFromDays(platform::daysFromDate({2026, 12, 27}) + d), 10, 0);
        EXPECT_EQ(install.dayOfWeek(), d + 1);
        install.showClockLine();
        // Sunday has 6 letters, so it starts at 7 - 3 = 4, two blanks into the field. Tuesday has
        // 7: 3.5 goes to 4. Wednesday has 9: 2.5 goes to 2, with no blank before it.
        EXPECT_EQ(cells(24, 2, 12), fields[d]) << d;
    }
}

TEST_F(InstallScreen, TheFieldsChangeOnlyWhenCalledAndANewDateBlanksTheWeekday) {
    setClock({2026, 12, 30}, 10, 0);  // a Wednesday: nine letters from column 2
    install.showClockLine();
    ASSERT_EQ(cells(24, 2, 12), "Wednesday  ");
    setClock({2027, 1, 1}, 14, 45);  // a Friday
    EXPECT_EQ(cells(24, 2, 36), "Wednesday    12-30-2026   10:00 AM ") << "no running clock";
    // Friday takes columns 4..9, so without blanking the field first, "We" and "y" of Wednesday
    // would stay on either side of it.
    install.showClockLine();
    EXPECT_EQ(cells(24, 2, 36), "  Friday     01-01-2027   02:45 PM ");
}

TEST_F(InstallScreen, TheMessageLineIsAlways78CellsWithTheTextCentred) {
    struct Case {
        const char* text;
        int firstColumn;  // 2 + n, n = (78 - LEN) / 2 to the even whole number
    };
    // With 15 letters, (78 - 15) / 2 = 31.5 goes to 32 and column 34; with 25, 26.5 goes to 26 and
    // column 28.
    for (Case c : {Case{"Please wait ...", 34}, Case{"Press any key to continue", 28},
                   Case{"Press Y for Yes, N or Esc for No", 25},
                   Case{"Press any key to Abort Installation", 24}}) {
        // A full line of X first, so that a cell the next message leaves unwritten shows up in the
        // comparison.
        install.showMessageLine(std::string(78, 'X'));
        install.showMessageLine(c.text);
        const std::string text = c.text;
        const std::string expected = std::string(static_cast<std::size_t>(c.firstColumn - 2), ' ') +
                                     text + std::string(80 - c.firstColumn - text.size(), ' ');
        EXPECT_EQ(cells(22, 2, 79), expected) << text;
        EXPECT_EQ(attribute(22, 2), 0x70);
        EXPECT_EQ(attribute(22, 79), 0x70);
    }
}

TEST_F(InstallScreen, OnlyTheMessageAfterBlinkNextBlinks) {
    install.blinkNext = 1;
    install.showMessageLine("Please wait ...");
    // 0xF0 is the usual 0x70 with the blink bit, 0x80, added. Showing the message also clears the
    // flag, so the next one is steady.
    EXPECT_EQ(attribute(22, 40), 0xF0);
    EXPECT_EQ(install.blinkNext, 0);
    install.showMessageLine("Press any key to begin installation");
    EXPECT_EQ(attribute(22, 40), 0x70);
}

TEST_F(InstallScreen, YesNoTakesEitherCaseAndEscAndIgnoresEveryOtherKey) {
    struct Case {
        std::vector<std::function<void(Machine&)>> keys;
        const char* answer;
    };
    const std::uint8_t F5 = 0x3F;
    // One key is struck at each wait. 13 is Enter, which picks no default answer; 27 is Esc, which
    // counts as N.
    Case cases[] = {
        {{key('x'), key(0, F5), key(13), key('y')}, "Y"},
        {{key('Y')}, "Y"},
        {{key('n')}, "N"},
        {{key(' '), key(27)}, "N"},
    };
    for (auto& c : cases) {
        // A key struck before the box is asked for is flushed, not taken as the answer.
        machine.keyboard().push(platform::Key{'y', 0, 0});
        steps(c.keys);
        EXPECT_EQ(install.askYesNo("Install QUILLBROOK to C:"), c.answer);
        // Every key was used, so the answer came from the last one. In the Y cases this also shows
        // that the early 'y' was dropped, as taking it would leave steps over.
        EXPECT_EQ(input->next, c.keys.size());
    }
    // L = 37 - 24/2: the question from column 26 on row 11, the box's inside columns 25..57.
    EXPECT_EQ(cells(11, 26, 56), "Install QUILLBROOK to C:? (Y/N)");
    EXPECT_EQ(attribute(11, 25), 0x70);
    EXPECT_EQ(
        cells(9, 24, 58), "┌" + [] {
            // 33 pieces for the inside columns 25..57. Each is several bytes in UTF-8, so the run
            // can't be made with std::string's count and char.
            std::string s;
            for (int i = 0; i < 33; ++i)
                s += "─";
            return s;
        }() + "┐");
    EXPECT_EQ(cells(22, 25, 56), "Press Y for Yes, N or Esc for No");
}

TEST_F(InstallScreen, AnErrorBoxSoundsWaitsForAnyKeyAndInAbortModeEndsOnIt) {
    steps({key('a')});
    install.showErrorBox("C: is not a valid drive letter");
    EXPECT_EQ(cells(11, 26, 55), "C: is not a valid drive letter");
    EXPECT_NE(cells(22, 2, 79).find("Press any key to continue"), std::string::npos);
    ASSERT_FALSE(trace.lines().empty());
    EXPECT_EQ(trace.lines().back(), "tone 500 1");

    install.abortOnError = 1;
    steps({key(0, 0x48)});  // Up: an extended key ends it too
    bool ended = false;
    // The program's end arrives as an exception, which leaves the machine here to be looked at:
    // the whole screen must have been cleared by then.
    try {
        install.showErrorBox("Insufficient disk space on drive C:");
    } catch (const platform::ProgramEnd&) {
        ended = true;
    }
    EXPECT_TRUE(ended);
    for (int row = 1; row <= 25; ++row)
        EXPECT_EQ(cells(row, 1, 80), std::string(80, ' ')) << row;
}

TEST(InstallMessages, TheDosVersionMessage) {
    // The minor number keeps a blank before it, so 2 and 0 read "2. 0".
    EXPECT_EQ(dosVersionMessage(2, 0), "Your DOS Version is 2. 0.  DOS 2.10 or higher required");
    EXPECT_EQ(dosVersionMessage(2, 1), "Your DOS Version is 2. 1.  DOS 2.10 or higher required");
}

TEST(InstallEdition, EgaNeedsAMouseAColourEgaWith256KbAndNoTextSwitch) {
    struct Case {
        bool mouse, ega, mono;
        int memory;
        const char* tail;
        int egaEdition;
    };
    // The first row meets every condition and gets the EGA edition. /T turns it off in either case
    // of the letter and after a leading blank, but not with more text behind it, as in "/T x".
    const Case cases[] = {
        {true, true, false, 256, "", 1},      {false, true, false, 256, "", 0},
        {true, false, false, 256, "", 0},     {true, true, true, 256, "", 0},
        {true, true, false, 192, "", 0},      {true, true, false, 256, "/T", 0},
        {true, true, false, 256, "/t", 0},    {true, true, false, 256, " /T", 0},
        {true, true, false, 256, "/T x", 1},  {true, true, false, 256, "/X", 1},
        {false, true, false, 256, "/T x", 0},
    };
    for (const Case& c : cases) {
        platform::MachineConfig config = virtualConfig();
        config.mouseInstalled = c.mouse;
        config.egaPresent = c.ega;
        config.egaMonochrome = c.mono;
        config.egaMemoryKb = c.memory;
        config.commandTail = c.tail;
        platform::Trace trace;
        Machine machine(config, &trace);
        Probe install(machine);
        const std::uint32_t before = machine.biosTicks();
        install.chooseEdition();
        const std::string where = std::string("mouse ") + (c.mouse ? "1" : "0") + " ega " +
                                  (c.ega ? "1" : "0") + " mono " + (c.mono ? "1" : "0") + " " +
                                  std::to_string(c.memory) + " KB \"" + c.tail + "\"";
        EXPECT_EQ(install.egaEdition, c.egaEdition) << where;
        EXPECT_EQ(machine.screenContains("Installing EGA/VGA Graphics Version"), c.egaEdition == 1)
            << where;
        // The EGA message stays a second.
        EXPECT_GE(machine.biosTicks() - before, c.egaEdition == 1 ? 18u : 0u) << where;
        // The BIOS clock runs at about 18.2 ticks a second, so the pause is 18 or 19 ticks.
        // Without the message there must be next to no delay.
        EXPECT_LT(machine.biosTicks() - before, c.egaEdition == 1 ? 20u : 2u) << where;
    }
}

}  // namespace
}  // namespace install
