/*
 * Runs the shared routines on a machine of its own and checks what they leave behind: pixels on
 * the EGA screen, lines in the trace, fields of the shared block and ticks on the machine's clock.
 * Probe brings the protected routines and variables into reach, so a test sets the input
 * variables, calls the routine and reads the result. The paced wait tests queue their keys before
 * the wait starts, because the wait itself reads them.
 */
#include <gtest/gtest.h>

#include "ega/main/quilega.h"
#include "platform/program_flow.h"

namespace ega::main {
namespace {

// The main program with its shared routines in reach.
struct Probe : Quilega {
    using EgaProgram::drawChipStacks;
    using EgaProgram::lineText;
    using EgaProgram::nameText;
    using EgaProgram::sayLine;
    using EgaProgram::seatIndex;
    using EgaProgram::speechFound;
    using EgaProgram::speechOn;
    using EgaProgram::waitUnits;
    using Quilega::pacedWait;
    using Quilega::Quilega;
};

platform::MachineConfig config() {
    platform::MachineConfig c;
    c.virtualClock = true;
    c.seed = 11;
    return c;
}

// The amounts lie on both sides of each threshold: 1 shows no chip and 2 the white one, 3 adds
// red, 7 still lacks blue and 8, which is 1 + 2 + 5, has all three.
TEST(ChipStacks, ShowAChipForEachThresholdPassed) {
    struct Case {
        float money;
        bool white, red, blue;
    };
    // The $5 table: ante 1, bets 2 and 5.
    const Case cases[] = {
        {0, false, false, false}, {1, false, false, false}, {2, true, false, false},
        {3, true, true, false},   {7, true, true, false},   {8, true, true, true},
        {250, true, true, true},
    };
    for (const Case& c : cases) {
        // A fresh machine per case, so that no chip from a richer case can be left for a poorer
        // one.
        platform::Machine machine(config());
        EgaSharedBlock block;
        block.ante = 1;
        block.smallBet = 2;
        block.bigBet = 5;
        block.seatMoney[2] = c.money;
        Probe probe(machine, block);
        machine.setVideoMode(platform::Machine::EgaMode);
        // Colour 5 is none of the expected colours, so a 0 read later proves that the routine
        // cleared the area before drawing.
        machine.ega().fillBox(419, 15, 509, 78, 5);  // old marks in seat 2's area
        probe.seatIndex = 2;
        probe.drawChipStacks();
        const auto& ega = machine.ega();
        // On each chip's ring, clear of the stamped letters.
        EXPECT_EQ(ega.point(445 + 16, 33), c.white ? 15 : 0) << c.money;
        EXPECT_EQ(ega.point(485 + 16, 30), c.red ? 4 : 0) << c.money;
        EXPECT_EQ(ega.point(459 + 16, 60), c.blue ? 1 : 0) << c.money;
        EXPECT_EQ(ega.point(420, 16), 0) << c.money;
    }
}

// "Zuz" is not in the voice table, so its line goes out with the 0 3 3 4 that Zadi left in place.
// The doubled name in the text shows that a respelling changes the first occurrence only.
TEST(SpeechLine, AnUnknownSpeakerKeepsThePreviousVoice) {
    platform::Trace trace;
    platform::Machine machine(config(), &trace);
    platform::RecordingSpeech speech;
    machine.setSpeechEngine(&speech);
    EgaSharedBlock block;
    Probe probe(machine, block);
    probe.speechOn = 1;
    for (const char* speaker : {"Zadi", "Zuz", "Jos\x82", "Rerar"}) {
        probe.nameText = speaker;
        probe.lineText = "Jos\x82, Jos\x82!";
        probe.sayLine();
        EXPECT_EQ(probe.lineText, "");
    }
    // The expected trace has four lines for five calls, which is how the silent one is checked.
    probe.lineText = "";
    probe.sayLine();  // an empty line is never sent
    std::vector<std::string> want = {
        "say Zadi 0 3 3 4 ho say, Jos\u00e9!",
        "say Zuz 0 3 3 4 ho say, Jos\u00e9!",
        "say Jos\u00e9 0 3 4 3 ho say, Jos\u00e9!",
        "say Rerar 0 2 8 6 ho say, Jos\u00e9!",
    };
    EXPECT_EQ(trace.lines(), want);
}

// The members are built in the order declared: the machine needs the trace, and the probe needs
// the machine and the block.
struct PacedWaitRun : ::testing::Test {
    platform::Trace trace;
    platform::Machine machine{config(), &trace};
    EgaSharedBlock block;
    Probe probe{machine, block};

    void SetUp() override { machine.setVideoMode(platform::Machine::EgaMode); }
    void keys(std::initializer_list<const char*> names) {
        for (const char* n : names)
            machine.keyboard().push(*platform::keyForName(n));
    }
    // Gives whole ticks; the division drops a part of a tick.
    std::uint64_t ticksOf(std::int16_t units) {
        std::uint64_t before = machine.clock().elapsedCycles();
        probe.waitUnits = units;
        probe.pacedWait();
        return (machine.clock().elapsedCycles() - before) / platform::CyclesPerTick;
    }
};

TEST_F(PacedWaitRun, PaceKeysBeepAndTakeEffectFromTheNextWait) {
    block.pace = 1;
    keys({"F7"});
    // Pace 1 has the factor 7 tenths: 48 * 7 / 10 is 33. F7 sets pace 2, so the next wait lasts 48
    // * 6 / 10, which is 28.
    EXPECT_EQ(ticksOf(48), 33u);  // the wait under way keeps its length
    EXPECT_EQ(block.pace, 2);
    EXPECT_EQ(trace.lines(), std::vector<std::string>{"tone 500 0.5"});
    EXPECT_EQ(ticksOf(48), 28u);
    keys({"F5"});
    ticksOf(1);
    EXPECT_EQ(block.pace, 0);
}

TEST_F(PacedWaitRun, F10SwitchesSoundAndSpeechOnlyWhenFound) {
    probe.speechFound = 1;
    probe.speechOn = 1;
    keys({"F10"});
    ticksOf(1);
    EXPECT_EQ(block.soundOff, 1);
    EXPECT_EQ(probe.speechOn, 0);
    keys({"F10"});
    ticksOf(1);
    EXPECT_EQ(block.soundOff, 0);
    EXPECT_EQ(probe.speechOn, 1);
    probe.speechFound = 0;
    probe.speechOn = 0;
    // Two presses are needed: the first turns the sound off, and the second turns it on again, the
    // point where speech would come back if it had been found.
    keys({"F10", "F10"});
    ticksOf(2);
    EXPECT_EQ(probe.speechOn, 0);
}

TEST_F(PacedWaitRun, SpacePausesUntilAKeyAndDropsTheRestOfTheWait) {
    keys({"Space", "x"});
    // Even at the shortest factor, 4 tenths, 100 units make 40 ticks, so fewer than 10 means the
    // rest was dropped.
    EXPECT_LT(ticksOf(100), 10u);
    EXPECT_EQ(machine.ega().textRows()[22], "");  // "Pause" came and went
    EXPECT_EQ(machine.ega().colour(), 8);
}

TEST_F(PacedWaitRun, EscLeavesTheWait) {
    keys({"Esc"});
    probe.waitUnits = 100;
    EXPECT_THROW(probe.pacedWait(), EscapeFromWait);
}

}  // namespace
}  // namespace ega::main
