/*
 * Runs the machine routines against a simulated machine and checks what they return and what they
 * leave alone. Output arguments often start at odd values such as 77 or -5, so a test can tell a
 * written result from an untouched one. The clock is virtual, which lets waits be measured in
 * elapsed cycles, and the file tests work on real files in a temporary directory mapped as drive
 * C.
 */
#include "support/system.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

namespace support {
namespace {

using platform::MachineConfig;

MachineConfig virtualConfig() {
    MachineConfig c;
    c.virtualClock = true;
    return c;
}

// Measures a wait by the cycles that passed on the machine's clock; the integer division drops any
// part of a tick.
std::uint64_t ticksTaken(Machine& m, const std::function<void()>& wait) {
    std::uint64_t before = m.clock().elapsedCycles();
    wait();
    return (m.clock().elapsedCycles() - before) / platform::CyclesPerTick;
}

TEST(Waits, TakeTheirTicksAndNothingForZero) {
    Machine m(virtualConfig());
    EXPECT_EQ(ticksTaken(m, [&] { waitTicks(m, 0); }), 0u);
    EXPECT_EQ(ticksTaken(m, [&] { waitSeconds(m, 0); }), 0u);
    EXPECT_EQ(ticksTaken(m, [&] { waitTicks(m, 5); }), 5u);
    // A second is 18 ticks, not 18.2.
    EXPECT_EQ(ticksTaken(m, [&] { waitSeconds(m, 10); }), 180u);
    // Negative counts are the 16-bit unsigned numbers they stand for.
    EXPECT_EQ(ticksTaken(m, [&] { waitTicks(m, -1); }), 65535u);
}

TEST(Waits, EndPromptlyAcrossMidnight) {
    Machine m(virtualConfig());
    // A fifth of a second before midnight is under four ticks, so the 20-tick wait has to cross
    // the restart of the count. The bound of 21 allows one tick of overrun.
    m.virtualClock()->set(platform::Date{1993, 3, 15}, platform::TimeOfDay{23, 59, 59, 80});
    EXPECT_LE(ticksTaken(m, [&] { waitTicks(m, 20); }), 21u);
    // Three seconds are 54 ticks, of which about 36 fall before midnight; the bound again leaves
    // one to spare.
    m.virtualClock()->set(platform::Date{1993, 3, 16}, platform::TimeOfDay{23, 59, 58, 0});
    EXPECT_LE(ticksTaken(m, [&] { waitSeconds(m, 3); }), 55u);
}

// A host that makes the machine miss ticks, as a busy machine does.
struct SlowHost : platform::HostInput {
    void pump(Machine&) override {}
    // Each idle call moves the clock seven ticks at once, so the wait never sees the counts in
    // between.
    void idle(Machine& m, double) override { m.virtualClock()->advanceTicks(7); }
};

TEST(Waits, AMissedTickEndsTheWaitLateNotAnHourLater) {
    Machine m(virtualConfig());
    SlowHost host;
    m.setInput(&host);
    // The first jump already exceeds the 3 ticks wanted, and the wait ends there with all 7
    // passed.
    EXPECT_EQ(ticksTaken(m, [&] { waitTicks(m, 3); }), 7u);
}

TEST(Clock, RealTimeClockTimeTextAndModel) {
    Machine m(virtualConfig());
    m.virtualClock()->set(platform::Date{1993, 3, 15}, platform::TimeOfDay{9, 5, 7, 0});
    std::int16_t h = 0, mi = 0, s = 0, status = 5;
    rtcGetTime(m, h, mi, s, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(h, 9);
    EXPECT_EQ(mi, 5);
    EXPECT_EQ(s, 7);

    std::string text(8, ' ');
    timeText(9, 5, 0, text);
    EXPECT_EQ(text, "09:05:00");
    // Eleven characters, of which the time covers the first eight; the two blanks and the mark
    // after them must survive.
    std::string longer = "          !";
    timeText(23, 59, 1, longer);
    EXPECT_EQ(longer, "23:59:01  !");
    std::string shorter = "abc";
    timeText(12, 0, 0, shorter);  // never written past its end
    EXPECT_EQ(shorter, "12:");

    std::int16_t model = 0;
    modelByte(m, model);
    EXPECT_EQ(model, 0xFC);
    // A filled high byte shows that the routine replaces the low byte alone.
    model = 0x1200;
    modelByte(m, model);
    EXPECT_EQ(model, 0x12FC);
}

TEST(Clock, EgaTestReportsTheAdapter) {
    struct Case {
        bool present;
        bool mono;
        std::int16_t kind;
    };
    for (Case c : {Case{true, false, 1}, Case{true, true, 2}, Case{false, false, 0}}) {
        MachineConfig config = virtualConfig();
        config.egaPresent = c.present;
        config.egaMonochrome = c.mono;
        Machine m(config);
        std::int16_t kind = -7, memory = 0;
        egaTest(m, kind, memory);
        EXPECT_EQ(kind, c.kind);
        // The memory size is checked only with an adapter present, since egaTest does not write it
        // otherwise.
        if (c.present) {
            EXPECT_EQ(memory, 256);
        }
    }
}

TEST(Mouse, RoutinesReportTheDriver) {
    Machine m(virtualConfig());
    std::int16_t buttons = 0;
    mouseReset(m, buttons);
    EXPECT_EQ(buttons, 2);
    m.setVideoMode(0x10);
    mouseLimits(m, 0, 0, 630, 345);
    // The host moves past the right limit of 630, so the position read back must be held at that
    // limit.
    m.mouse().hostMove(640, 100);
    m.mouse().hostPress(platform::MouseButton::Right);
    std::int16_t x = 0, y = 0, left = 9, right = 9, leftDown = 9, rightDown = 9;
    mousePosition(m, x, y);
    EXPECT_EQ(x, 630);
    EXPECT_EQ(y, 100);
    mouseButtons(m, leftDown, rightDown);
    EXPECT_EQ(leftDown, 0);
    EXPECT_EQ(rightDown, -1);
    mousePresses(m, left, right);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 1);
    // The second reading finds no new press: asking for the counts also clears them.
    mousePresses(m, left, right);
    EXPECT_EQ(right, 0);
    mouseSetPosition(m, 12, 34);
    mousePosition(m, x, y);
    EXPECT_EQ(x, 12);

    MachineConfig none = virtualConfig();
    // With no mouse installed the reset reports 0 buttons, which is how a program can tell.
    none.mouseInstalled = false;
    Machine bare(none);
    mouseReset(bare, buttons);
    EXPECT_EQ(buttons, 0);
}

class Files : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process number and test name keep tests that run at the same time out of each
        // other's directories.
        dir = std::filesystem::temp_directory_path() /
              ("quil-support-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The file holds three full records of 2061 bytes and 100 bytes of a fourth. Its bytes
        // repeat every 251, so the records start with different values, 0, 53, 106 and 159, and a
        // read from the wrong record shows.
        std::ofstream out(dir / "CDS.IMG", std::ios::binary);
        for (int i = 0; i < 3 * 2061 + 100; ++i)
            out.put(static_cast<char>(i % 251));
        machine.dos().mapDrive('C', dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
    Machine machine{virtualConfig()};
};

TEST_F(Files, OpenReportsDosErrorsAndLeavesTheHandleOfAnEmptyName) {
    // The 77 must outlast the empty name, then turn to 0 at the first open that DOS itself
    // refuses.
    std::int16_t handle = 77, error = 0;
    dosOpen(machine, "", 0, 0, handle, error);
    EXPECT_EQ(error, 2);
    EXPECT_EQ(handle, 77);
    dosOpen(machine, "NOPE.IMG", 0, 0, handle, error);
    EXPECT_EQ(error, 2);
    EXPECT_EQ(handle, 0);
    // DOS tells these failures apart: 2 is a missing file, 3 a missing path and 12 an invalid
    // access code.
    dosOpen(machine, "..\\CDS.IMG", 0, 0, handle, error);
    EXPECT_EQ(error, 3);
    dosOpen(machine, "cds.img", 3, 0, handle, error);
    EXPECT_EQ(error, 12);
    // The explicit length of 12 keeps the NUL and the junk after it in the string; the open
    // succeeds only if the name is cut at the NUL.
    dosOpen(machine, std::string("cds.img\0junk", 12), 0, 0, handle, error);
    EXPECT_EQ(error, 0);
    EXPECT_GT(handle, 0);
    dosClose(machine, handle);
}

TEST_F(Files, NameBufferCutsAtNulOr79) {
    NameBuffer buffer;
    // Filling the buffer first means a forgotten NUL would show up as trailing x characters.
    buffer.fill('x');
    toAsciizName(std::string("AB\0CD", 5), buffer);
    EXPECT_STREQ(buffer.data(), "AB");
    toAsciizName(std::string(100, 'N'), buffer);
    EXPECT_EQ(std::string(buffer.data()), std::string(79, 'N'));
}

TEST_F(Files, ExistsLeavesNoHandleOpen) {
    std::int16_t exists = 0;
    // A DOS program has twenty handles by default, so forty checks that each kept one would make
    // the open at the end fail.
    for (int i = 0; i < 40; ++i)
        fileExists(machine, std::string("Cds.Img\0", 8), exists);
    EXPECT_EQ(exists, -1);
    fileExists(machine, std::string("RS.IMG\0", 7), exists);
    EXPECT_EQ(exists, 0);
    std::int16_t handle = 0, error = 0;
    dosOpen(machine, "CDS.IMG", 0, 0, handle, error);
    EXPECT_EQ(error, 0);  // handles were all given back
}

TEST_F(Files, RecordsSeekAndReadShortAtTheEnd) {
    std::int16_t handle = 0, error = 0;
    dosOpen(machine, "CDS.IMG", 0, 0, handle, error);
    ASSERT_EQ(error, 0);
    std::vector<std::uint8_t> card(2061);
    std::int16_t got = -5;
    error = -5;
    dosRead(machine, handle, card, 0, got, error);
    EXPECT_EQ(got, -5);
    EXPECT_EQ(error, -5);

    // Record 2 starts at byte 2061, where the pattern gives 2061 % 251 = 53.
    dosSeekRecord(machine, handle, 2061, 2);
    dosRead(machine, handle, card, 2061, got, error);
    EXPECT_EQ(got, 2061);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(card[0], 2061 % 251);

    // Record 4 starts at 6183 of 6283 bytes, so 100 bytes can be read and the code is -1 for a
    // short read.
    dosSeekRecord(machine, handle, 2061, 4);
    dosRead(machine, handle, card, 2061, got, error);
    EXPECT_EQ(got, 100);
    EXPECT_EQ(error, -1);

    std::array<std::uint16_t, 2> length{};
    // Back at the first record, so that the read after the size query must find byte 0 again.
    dosSeekRecord(machine, handle, 2061, 1);
    dosFileSize(machine, handle, length);
    EXPECT_EQ(fileSizeToNumber(length), 3 * 2061 + 100);
    dosRead(machine, handle, card, 10, got, error);
    EXPECT_EQ(card[0], 0);  // the size was taken without moving the position
    dosClose(machine, handle);

    // The handle is closed by now; DOS answers 6, invalid handle, and the count has to drop to 0.
    dosRead(machine, handle, card, 10, got, error);
    EXPECT_EQ(got, 0);
    EXPECT_EQ(error, 6);
}

TEST_F(Files, RecordFiftyFourOfACardFileIsWhereTheBacksStart) {
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is opened through DOS.
    std::ofstream(dir / "BIG.IMG", std::ios::binary) << std::string(54 * 2061, 'c');
    std::int16_t handle = 0, error = 0;
    dosOpen(machine, "BIG.IMG", 0, 0, handle, error);
    dosSeekRecord(machine, handle, 2061, 54);
    std::array<std::uint16_t, 2> length{};
    std::vector<std::uint8_t> buffer(4000);
    std::int16_t got = 0;
    // More is asked for than remains, so the count gives the distance from the seek position to
    // the end of the file.
    dosRead(machine, handle, buffer, 4000, got, error);
    EXPECT_EQ(got, 2061);  // exactly one record after 53 x 2061
    dosFileSize(machine, handle, length);
    // The size, 111294, needs both words: 1 in the high word and 45758 in the low.
    EXPECT_EQ(length[0] + 65536 * length[1], 54 * 2061);
    dosClose(machine, handle);
}

TEST(FileSize, TwoWordsMakeASignedNumber) {
    EXPECT_EQ(fileSizeToNumber({0x0D2D, 0x0001}), 0x10D2D);
    EXPECT_EQ(fileSizeToNumber({0xFFFF, 0x0000}), 65535);
    // The top bit of the high word becomes the sign, so this length reads as the lowest 32-bit
    // number.
    EXPECT_EQ(fileSizeToNumber({0x0000, 0x8000}), std::numeric_limits<std::int32_t>::min());
}

TEST(Keyboard, FlushEmptiesTheBuffer) {
    Machine m(virtualConfig());
    for (char c : std::string("abc"))
        m.keyboard().push(platform::keyForCharacter(static_cast<std::uint8_t>(c)));
    flushKeyboard(m);
    EXPECT_FALSE(m.keyWaiting());
}

TEST(Strings, CaseChangesOnlyAsciiLetters) {
    // The brace follows z and the at sign precedes A in ASCII, so a range wrong by one at either
    // place would change them. The byte 0x82 must pass through as it is.
    std::string s = "aZ\x82z{@m";
    upperCase(s);
    EXPECT_EQ(s, "AZ\x82Z{@M");
    lowerCase(s);
    EXPECT_EQ(s, "az\x82z{@m");
    std::string empty;
    upperCase(empty);
    EXPECT_EQ(empty, "");
}

TEST(Strings, RemovalsKeepTheLengthAndReportWhatIsLeft) {
    struct Case {
        std::string text;
        int low, high;  // deleteCharRange, or low = -1 for deleteChar of `pattern`
        std::string pattern;
        std::string kept;
    };
    // The texts cover repeated matches, empty text, an empty pattern and a pattern of which only
    // the first character counts. The literal holding 0xff is split because the b after it would
    // otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"$  1,234 ", -1, 0, " ", "$1,234"},
        {"$  1,234 ", -1, 0, "$ignored", "  1,234 "},
        {"xxxx", -1, 0, "x", ""},
        {"", -1, 0, "x", ""},
        {"ab", -1, 0, "", "ab"},
        {"Jo3e!y", 0, 64, "", "Joey"},
        {"o'Neil~", 123, 255, "", "o'Neil"},
        {"a\xff"
         "b",
         0x100 + 123, 0x1FF, "", "ab"},  // only the low bytes count
        {"R2D2", 0, 64, "", "RD"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        std::int16_t n = -1;
        if (c.low < 0) {
            deleteChar(text, c.pattern, n);
        } else {
            deleteCharRange(text, static_cast<std::int16_t>(c.low),
                            static_cast<std::int16_t>(c.high), n);
        }
        // The string must keep its size whatever was removed; what is left is judged by the first
        // n characters alone.
        EXPECT_EQ(text.size(), c.text.size()) << c.text;
        EXPECT_EQ(text.substr(0, static_cast<std::size_t>(n)), c.kept) << c.text;
    }
}

TEST(Strings, TrimBlanks) {
    struct Case {
        std::string text;
        std::int16_t flags;
        std::string kept;
    };
    // Control characters count as blanks, and flags of 0x103 act like 3 because just the two
    // lowest bits are looked at.
    const Case cases[] = {
        {"  ab  ", 2, "  ab"}, {"  ab  ", 3, "ab"}, {"  ab  ", 1, "ab  "}, {"  ab  ", 0, "  ab  "},
        {"    ", 3, ""},       {"    ", 2, ""},     {"", 3, ""},           {"\t\x01x\x1f", 3, "x"},
        {" a ", 0x103, "a"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        std::int16_t n = -1;
        trimBlanks(text, c.flags, n);
        EXPECT_EQ(text.size(), c.text.size());
        EXPECT_EQ(text.substr(0, static_cast<std::size_t>(n)), c.kept)
            << '"' << c.text << "\" " << c.flags;
    }
    // Trimming the right end alone shortens the reported length without touching any byte of the
    // string.
    std::string unchanged = "  ab  ";
    std::int16_t n = 0;
    trimBlanks(unchanged, 2, n);
    EXPECT_EQ(unchanged, "  ab  ");
}

}  // namespace
}  // namespace support
