// The machine as a live display's source: what the shown page holds is presented whenever it
// has changed and a frame is due, between drawing operations and polls too.
#include <gtest/gtest.h>

#include <vector>

#include "platform/machine.h"

namespace platform {
namespace {

// Host time that moves only when a test moves it, or when the machine sleeps on it.
struct FakeFrameClock : FrameClock {
    double now = 1000;
    double slept = 0;
    int reads = 0;
    double seconds() override {
        ++reads;
        return now;
    }
    void sleep(double seconds) override {
        now += seconds;
        slept += seconds;
    }
};

// A host that never sends anything and does not block.
struct QuietHost : HostInput {
    int idles = 0;
    void pump(Machine&) override {}
    void idle(Machine&, double) override { ++idles; }
};

constexpr int SpotX = 100, SpotY = 60;

// Keeps, for each present, the time and the colour at the spot the tests draw on (in a text
// mode, the character in the top left cell).
struct Recorder : Presenter {
    const FakeFrameClock& clock;
    std::vector<double> times;
    std::vector<int> colours;
    explicit Recorder(const FakeFrameClock& c) : clock(c) {}
    void present(const Machine& m) override {
        times.push_back(clock.now);
        const EgaScreen& ega = m.ega();
        colours.push_back(m.egaMode()
                              ? ega.pixels(ega.shownPage())[SpotY * EgaScreen::Width + SpotX]
                              : m.textVideo().page(0)[0]);
    }
};

ScreenImage block(int colour) {
    return ScreenImage{8, 8, std::vector<std::uint8_t>(64, static_cast<std::uint8_t>(colour))};
}

// A machine in real time, as a window runs it, with a frame clock of the test's.
class MachinePresent : public ::testing::Test {
  protected:
    MachinePresent() : machine(realTime()), shows(clock) {
        machine.setFrameClock(&clock);
        machine.setInput(&host);
        machine.setVideoMode(Machine::EgaMode);
        machine.setPresenter(&shows);
        machine.present();
        shows.colours.clear();
        shows.times.clear();
    }
    static MachineConfig realTime() {
        MachineConfig c;
        c.virtualClock = false;
        return c;
    }
    void poll() { machine.mousePresses(MouseButton::Left); }
    // Polls until the machine has waited on the host once.
    void pollUntilIdle() {
        for (int i = 0; i < 1000 && host.idles == 0; ++i)
            poll();
        ASSERT_GT(host.idles, 0);
    }

    FakeFrameClock clock;
    QuietHost host;
    Machine machine;
    Recorder shows;
};

TEST_F(MachinePresent, AShapeDrawnAndErasedBetweenTwoPollsIsShownDrawn) {
    struct Case {
        const char* name;
        void (*draw)(EgaScreen&);
        void (*erase)(EgaScreen&);
    };
    static const ScreenImage pile = block(14);
    const Case cases[] = {
        {"put XOR twice", [](EgaScreen& e) { e.put(SpotX, SpotY, pile, PutMode::Xor); },
         [](EgaScreen& e) { e.put(SpotX, SpotY, pile, PutMode::Xor); }},
        {"box filled, then cleared",
         [](EgaScreen& e) { e.fillBox(SpotX, SpotY, SpotX + 7, SpotY + 7, 14); },
         [](EgaScreen& e) { e.fillBox(SpotX, SpotY, SpotX + 7, SpotY + 7, 0); }},
        {"point set, then unset", [](EgaScreen& e) { e.pset(SpotX, SpotY, 14); },
         [](EgaScreen& e) { e.pset(SpotX, SpotY, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shows.colours.clear();
        poll();
        c.draw(machine.ega());
        clock.now += Machine::FrameSeconds;
        c.erase(machine.ega());
        poll();
        EXPECT_EQ(shows.colours, std::vector<int>{14});
        // The erased state comes with the next frame.
        clock.now += Machine::FrameSeconds;
        poll();
        EXPECT_EQ(shows.colours, (std::vector<int>{14, 0}));
    }
}

TEST_F(MachinePresent, TextPagesAreShownBetweenPrintsToo) {
    machine.setVideoMode(3);
    machine.present();
    shows.colours.clear();
    poll();
    machine.locate(1, 1);
    machine.print("X");
    clock.now += Machine::FrameSeconds;
    machine.locate(1, 1);
    machine.print(" ");
    poll();
    EXPECT_EQ(shows.colours, std::vector<int>{'X'});
}

TEST_F(MachinePresent, BeforeAWaitTheLastStateIsShownOnceItsFrameIsDue) {
    EgaScreen& ega = machine.ega();
    ScreenImage pile = block(14);
    clock.now += Machine::FrameSeconds;
    ega.put(SpotX, SpotY, pile, PutMode::Xor);
    ega.put(SpotX, SpotY, pile, PutMode::Xor);
    pollUntilIdle();
    // The drawn pile stayed up for its whole frame before the cleared screen replaced it.
    EXPECT_EQ(shows.colours, (std::vector<int>{14, 0}));
    ASSERT_EQ(shows.times.size(), 2u);
    EXPECT_NEAR(shows.times[1] - shows.times[0], Machine::FrameSeconds, 1e-9);

    // A shape drawn just before a tone is shown during it, when its frame comes.
    clock.now += Machine::FrameSeconds / 2;
    ega.fillBox(SpotX, SpotY, SpotX + 7, SpotY + 7, 12);
    double before = clock.slept;
    machine.sleepTicks(0.2);
    EXPECT_EQ(shows.colours.back(), 12);
    EXPECT_NEAR(clock.slept - before, Machine::FrameSeconds / 2, 1e-9);
}

// The cut pile's drag with the pointer held still: the program puts the pile twice with XOR
// between its polls, over and over, and nothing else happens.
TEST_F(MachinePresent, AShapeFlashedInALoopFlickersAFrameAtATime) {
    EgaScreen& ega = machine.ega();
    ScreenImage pile = block(14);
    for (int i = 0; i < 200; ++i) {
        poll();
        poll();
        ega.put(SpotX, SpotY, pile, PutMode::Xor);
        ega.put(SpotX, SpotY, pile, PutMode::Xor);
    }
    ASSERT_GE(shows.colours.size(), 10u);
    for (std::size_t i = 1; i < shows.colours.size(); ++i) {
        EXPECT_NE(shows.colours[i], shows.colours[i - 1]) << i;
        EXPECT_NEAR(shows.times[i] - shows.times[i - 1], Machine::FrameSeconds, 1e-9) << i;
    }
    // It waited for frames, never for input, or the pile would stay as it was for a second.
    EXPECT_EQ(host.idles, 0);
}

TEST_F(MachinePresent, PresentsComeAtMostOnceAFrameWhileTheScreenKeepsChanging) {
    EgaScreen& ega = machine.ega();
    constexpr double Step = Machine::FrameSeconds / 7;
    for (int i = 0; i < 200; ++i) {
        clock.now += Step;
        ega.fillBox(SpotX, SpotY, SpotX + 7, SpotY + 7, 1 + i % 15);
        ega.fillBox(0, 0, 7, 7, i % 16);
        machine.inputArrived();  // the pointer moves: no wait
        poll();
    }
    ASSERT_GE(shows.times.size(), 25u);
    for (std::size_t i = 1; i < shows.times.size(); ++i) {
        double gap = shows.times[i] - shows.times[i - 1];
        EXPECT_GE(gap, Machine::FrameSeconds - 1e-9) << i;
        EXPECT_LE(gap, Machine::FrameSeconds + Step + 1e-9) << i;
    }
}

TEST_F(MachinePresent, NothingIsPresentedWhileNothingShownChanges) {
    EgaScreen& ega = machine.ega();
    // Drawing on the page not shown is no change.
    ega.setPages(1, 0);
    for (int i = 0; i < 100; ++i) {
        clock.now += Machine::FrameSeconds;
        ega.fillBox(SpotX, SpotY, SpotX + 7, SpotY + 7, 1 + i % 15);
        poll();
    }
    pollUntilIdle();
    machine.sleepTicks(0.2);
    EXPECT_TRUE(shows.times.empty());
    EXPECT_EQ(clock.slept, 0);
}

TEST(MachinePresentHeadless, WithoutAPresenterTheFrameClockIsNeverRead) {
    MachineConfig config;
    config.virtualClock = true;
    Machine machine(config);
    FakeFrameClock clock;
    machine.setFrameClock(&clock);
    machine.setVideoMode(Machine::EgaMode);
    for (int i = 0; i < 100; ++i) {
        machine.ega().fillBox(0, 0, 20, 20, i % 16);
        machine.print("x");
        machine.mousePresses(MouseButton::Left);
        machine.biosTicks();
    }
    machine.sleepTicks(3);
    EXPECT_EQ(clock.reads, 0);
}

}  // namespace
}  // namespace platform
