#include "platform/machine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace platform {
namespace {

MachineConfig virtualConfig() {
    MachineConfig c;
    c.virtualClock = true;
    c.seed = 1;
    return c;
}

// A host that never sends anything; counts how often the machine waited on it.
struct QuietHost : HostInput {
    int idles = 0;
    void pump(Machine&) override {}
    void idle(Machine& m, double) override {
        ++idles;
        m.virtualClock()->advanceToNextTick();
    }
};

TEST(MachinePolls, ATickLoopMovesOneTickPerPassLikeTheBios) {
    Machine m(virtualConfig());
    QuietHost host;
    m.setInput(&host);
    std::uint32_t start = m.biosTicks();
    // The paced wait's shape: a key poll, a mouse poll, then a one-tick wait.
    for (int pass = 0; pass < 100; ++pass) {
        m.keyWaiting();
        m.mousePresses(MouseButton::Left);
        m.mousePresses(MouseButton::Right);
        std::uint32_t t0 = m.biosTicks();
        while (m.biosTicks() == t0) {
        }
    }
    EXPECT_EQ(m.clock().biosTicks() - start, 100u);
}

TEST(MachinePolls, AnInputOnlyLoopStillLetsTimePass) {
    Machine m(virtualConfig());
    std::uint32_t start = m.clock().biosTicks();
    for (int i = 0; i < 16 * 50; ++i) {
        m.keyWaiting();
        int x, y;
        m.mousePosition(x, y);
    }
    EXPECT_GE(m.clock().biosTicks() - start, 40u);
}

TEST(MachinePolls, InputIsNewsSoTheNextPollDoesNotWait) {
    Machine m(virtualConfig());
    QuietHost host;
    m.setInput(&host);
    m.biosTicks();
    m.keyboard().push(keyForCharacter('x'));
    m.inputArrived();
    m.biosTicks();
    EXPECT_EQ(host.idles, 0);
    // The first look after news does not wait either; the one after it does.
    m.biosTicks();
    EXPECT_EQ(host.idles, 0);
    m.biosTicks();
    EXPECT_EQ(host.idles, 1);
}

TEST(MachineSound, TonesAndMusicAreTracedAndTakeTheirTime) {
    Trace trace;
    MachineConfig c = virtualConfig();
    c.mute = true;
    Machine m(c, &trace);
    RecordingSpeaker speaker;
    m.setSpeaker(&speaker);
    std::uint64_t before = m.clock().elapsedCycles();
    m.tone(800, 0.5);
    m.tone(1200, 2);
    EXPECT_EQ(m.clock().elapsedCycles() - before, std::uint64_t{5 * CyclesPerTick / 2});
    EXPECT_TRUE(speaker.tones.empty());  // muted
    m.playMusic("mf t255");
    before = m.clock().elapsedCycles();
    m.playMusic("p64");
    // A 64th rest at the tempo set by the string before it.
    EXPECT_NEAR(static_cast<double>(m.clock().elapsedCycles() - before) / PitHz, 240.0 / 255 / 64,
                1e-4);
    std::vector<std::string> want = {"tone 800 0.5", "tone 1200 2", "play mf t255", "play p64"};
    EXPECT_EQ(trace.lines(), want);
}

TEST(MachineSpeech, SayIsTracedWithTheVoiceAndSkippedWithoutTheProgram) {
    Trace trace;
    Machine m(virtualConfig(), &trace);
    EXPECT_FALSE(m.speechPresent());
    RecordingSpeech speech;
    m.setSpeechEngine(&speech);
    ASSERT_TRUE(m.speechPresent());
    m.speechControl(2);
    m.speechSetVoice({1, 2, 3, 4});
    m.speechSay("Jos\x82", "Read em and weep");
    m.speechSay("Dadud", "");
    ASSERT_EQ(speech.lines.size(), 1u);
    EXPECT_EQ(speech.control, 2);
    EXPECT_EQ(trace.lines(), std::vector<std::string>{"say Jos\u00e9 1 2 3 4 Read em and weep"});

    MachineConfig silent = virtualConfig();
    silent.speechAvailable = false;
    Machine quiet(silent);
    quiet.setSpeechEngine(&speech);
    EXPECT_FALSE(quiet.speechPresent());
}

// A game of thousands of hands must not grow: a trace written to a file, or none at all, keeps
// no line in memory.
TEST(MachineTrace, OnlyATestsTraceKeepsItsLines) {
    auto path =
        std::filesystem::temp_directory_path() / ("quil-trace-" + std::to_string(::getpid()));
    {
        Trace toFile(path.string());
        Machine m(virtualConfig(), &toFile);
        m.tone(440, 1);
        m.tone(880, 2);
        EXPECT_TRUE(toFile.lines().empty());
        std::ifstream in(path);  // written as it comes, before the trace is closed
        std::string first, second;
        std::getline(in, first);
        std::getline(in, second);
        EXPECT_EQ(first, "tone 440 1");
        EXPECT_EQ(second, "tone 880 2");
    }
    std::filesystem::remove(path);

    Machine untraced(virtualConfig());
    for (int i = 0; i < 100; ++i)
        untraced.tone(440, 1);
    EXPECT_TRUE(untraced.trace().lines().empty());
}

TEST(MachineVideo, TextModesSwitchTheMouseScreenAndClearThePages) {
    Machine m(virtualConfig());
    TextVideo& v = m.textVideo();
    v.poke(0xB800, 0, 'Q');
    v.poke(0xB000, 2, 'X');  // no memory there on a colour adapter
    EXPECT_EQ(m.screenRows()[0], "Q");
    EXPECT_TRUE(m.screenContains("Q"));
    m.setVideoMode(0x10);
    EXPECT_FALSE(m.mouse().textMode());
    m.setVideoMode(3);
    EXPECT_TRUE(m.mouse().textMode());
    EXPECT_EQ(m.screenRows()[0], "");

    MachineConfig mono = virtualConfig();
    mono.monochrome = true;
    Machine mm(mono);
    EXPECT_EQ(mm.textVideo().segment(), 0xB000);
    EXPECT_EQ(mm.textVideo().equipmentWord() & 0x30, 0x30);
    EXPECT_EQ(mm.videoMode(), 7);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(MachineText, LineInputEchoesAndTakesBackspace) {
    for (bool ega : {false, true}) {
        Machine m(virtualConfig());
        if (ega) m.setVideoMode(Machine::EgaMode);
        m.locate(23, 25);
        m.print("Name? ");
        for (const char* k : {"Z", "u", "Backspace", "o", "Esc", "Left", "e", "Enter"}) {
            m.keyboard().push(*keyForName(k));
        }
        EXPECT_EQ(m.inputLine(), "Zoe") << ega;
        EXPECT_EQ(m.screenRows()[22], std::string(24, ' ') + "Name? Zoe") << ega;
    }
}

TEST(MachineText, TextModePrintWrapsAndScrolls) {
    Machine m(virtualConfig());
    m.locate(25, 79);
    m.print("ab");  // the last cell of the page filled: it scrolls
    EXPECT_EQ(m.screenRows()[23], std::string(78, ' ') + "ab");
    EXPECT_EQ(m.screenRows()[24], "");
    m.print("c");
    EXPECT_EQ(m.screenRows()[24], "c");
    m.setTextAttribute(0x1E);
    m.locate(1, 1);
    m.print("X");
    EXPECT_EQ(m.textVideo().page(0)[1], 0x1E);
}

}  // namespace
}  // namespace platform
