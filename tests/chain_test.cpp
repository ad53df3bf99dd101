// Two small programs that chain back and forth through the edition entry, as the editions'
// programs do, driven by scripts through the command-line contract.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>

#include "platform/entry.h"
#include "platform/program_flow.h"
#include "tests/scenario.h"

namespace {

using namespace platform;

// The state both programs share by reference. A chain leaves a program by exception, so whatever
// must outlast it, such as the visit counts, is kept here and not in Ping or Pong.
struct TestBlock final : SharedBlock {
    std::array<std::int16_t, 2> visits{};
    std::array<float, 2> money{};
    std::string name;
    std::int16_t returnCode = 0;

    int returnCodeValue() const override { return returnCode; }
    // The order of these calls is the order of the block lines in the expected traces.
    void traceVariables(BlockTrace& out) const override {
        out.numbers("visits", visits);
        out.numbers("money", money);
        out.text("name", name);
        out.number("returnCode", returnCode);
    }
};

// Padding to 20 cells lets a shorter text wipe a longer one, as "BYE" does over "PING 3"; text
// beyond 20 is cut. Only even offsets are written, so the attributes stay as they were.
void show(Machine& m, std::string text) {
    text.resize(20, ' ');
    for (std::size_t i = 0; i < text.size(); ++i) {
        m.textVideo().poke(0xB800, static_cast<std::uint32_t>(i * 2),
                           static_cast<std::uint8_t>(text[i]));
    }
}

// PING counts its visits and chains to PONG until the third, then waits for Enter.
struct Ping final : Program {
    Ping(Machine& m, TestBlock& b) : machine(m), block(b) {}
    void run() override {
        // Counted before the test below, so visits 1 and 2 chain and visit 3 stays for the key.
        ++block.visits[0];
        block.money[0] -= 2.5f;
        show(machine, "PING " + std::to_string(block.visits[0]) + "   ");
        if (block.visits[0] < 3) {
            // Set before the throw, because the trace puts this code on the chain line, as in
            // "chain pong.ovl 1".
            block.returnCode = 1;
            throw ProgramChain{"pong.ovl"};
        }
        // Keys other than Enter are swallowed.
        while (machine.waitKey().ascii != 0x0D) {
        }
        show(machine, "BYE");
    }
    Machine& machine;
    TestBlock& block;
};

// PONG leaves its mark in the block and chains back by the main program's bare name.
struct Pong final : Program {
    Pong(Machine& m, TestBlock& b) : machine(m), block(b) {}
    void run() override {
        ++block.visits[1];
        // Byte 0x82 is an e with acute accent in code page 437; the trace is expected to hold it
        // as the Unicode character.
        block.name = "Jos\x82";
        block.money[1] = 1234.5f;
        block.returnCode = 2;
        throw ProgramChain{"ping"};
    }
    Machine& machine;
    TestBlock& block;
};

// Each program entry joins a name, a file name and a factory. The factories downcast the block
// without a check, which holds only while makeBlock returns a TestBlock.
Edition testEdition() {
    Edition e;
    e.title = "chaintest";
    e.mainProgram = "PING";
    e.textEdition = true;
    e.programs = {{"PING", "ping",
                   [](Machine& m, SharedBlock& b) -> std::unique_ptr<Program> {
                       return std::make_unique<Ping>(m, static_cast<TestBlock&>(b));
                   }},
                  {"PONG", "PONG.OVL", [](Machine& m, SharedBlock& b) -> std::unique_ptr<Program> {
                       return std::make_unique<Pong>(m, static_cast<TestBlock&>(b));
                   }}};
    e.makeBlock = [] { return std::make_unique<TestBlock>(); };
    return e;
}

class ChainRun : public Scenario {
  protected:
    // Empty files are enough, since the code that runs comes from the factories in testEdition.
    void SetUp() override {
        Scenario::SetUp();
        std::ofstream(dir / "prog" / "ping");
        std::ofstream(dir / "prog" / "PONG.OVL");
    }
    // The self argument decides which program starts; by default it is PING.
    int run(const std::string& script, const char* self = "ping") {
        return Scenario::run(testEdition(), script, self);
    }
};

TEST_F(ChainRun, TheBlockCrossesEveryChainUnchanged) {
    EXPECT_EQ(run("expect PING 3\nkey Enter\n"), 0);
    // Block lines appear only at chains. PING's third visit takes money[0] to -7.5, but it ends
    // the run instead of chaining, so -5 is the last value traced.
    EXPECT_EQ(
        file("trace"),
        "chain pong.ovl 1\n"
        "block visits 1,0\nblock money -2.5,0\nblock name \"\"\nblock returnCode 1\n"
        "chain ping 2\n"
        "block visits 1,1\nblock money -2.5,1234.5\nblock name \"Jos\u00e9\"\nblock returnCode 2\n"
        "chain pong.ovl 1\n"
        "block visits 2,1\nblock money -5,1234.5\nblock name \"Jos\u00e9\"\nblock returnCode 1\n"
        "chain ping 2\n"
        "block visits 2,2\nblock money -5,1234.5\nblock name \"Jos\u00e9\"\nblock returnCode 2\n"
        "end 0\n");
    EXPECT_EQ(file("dump").substr(0, 4), "BYE\n");
}

TEST_F(ChainRun, AProgramFileStartsAtItsOwnEntry) {
    // Starting in PONG makes the first chain the one to ping, with code 2. The directory and the
    // letter case of the path don't matter to the match.
    EXPECT_EQ(run("expect PING 3\nkey Enter\n", "/somewhere/pong.ovl"), 0);
    EXPECT_EQ(file("trace").substr(0, 13), "chain ping 2\n");
}

TEST_F(ChainRun, AMissingProgramFileEndsTheRunWithFive) {
    // PING needs no PONG.OVL to start, so the run gets as far as its first chain, which is traced
    // before the run ends with 5.
    std::filesystem::remove(dir / "prog" / "PONG.OVL");
    EXPECT_EQ(run("key Enter\n"), ExitMissingProgram);
    std::string trace = file("trace");
    EXPECT_EQ(trace.substr(0, 17), "chain pong.ovl 1\n");
    EXPECT_EQ(trace.substr(trace.size() - 6), "end 5\n");
}

TEST_F(ChainRun, AFileThatIsNoProgramOfTheEditionEndsTheRunWithFive) {
    Edition edition = testEdition();
    // Drops PONG from the edition while PONG.OVL stays on disk, so the file's presence alone can't
    // satisfy the chain.
    edition.programs.pop_back();
    EXPECT_EQ(Scenario::run(edition, "key Enter\n", "ping"), ExitMissingProgram);
    std::string trace = file("trace");
    EXPECT_EQ(trace.substr(0, 17), "chain pong.ovl 1\n");
    EXPECT_EQ(trace.substr(trace.size() - 6), "end 5\n");
}

TEST_F(ChainRun, AScriptThatRunsOutEndsWithThreeAndTheScreen) {
    // The expect is met, but PING is still waiting for Enter when the script has nothing more to
    // give.
    EXPECT_EQ(run("expect PING 3\n"), ExitScriptUsedUp);
    EXPECT_EQ(file("dump").substr(0, 7), "PING 3\n");
}

TEST_F(ChainRun, AFailedExpectEndsWithFour) {
    // PING stops chaining at its third visit, so "PING 4" can't come up on the screen.
    EXPECT_EQ(run("expect PING 4\nkey Enter\n"), ExitExpectFailed);
    EXPECT_NE(file("trace").find("end 4"), std::string::npos);
}

TEST(Options, BadCommandLinesAreRefused) {
    // In order: a seed that is no number, an option without its value, an unknown option and a
    // directory that doesn't exist. The leading "x" fills the program name's place in argv.
    const std::vector<std::vector<const char*>> bad = {
        {"x", "--seed", "ten"},
        {"x", "--input"},
        {"x", "--fast"},
        {"x", "--dir", "/no/such/dir", "--headless"}};
    for (const auto& argv : bad) {
        EXPECT_EQ(runEdition(static_cast<int>(argv.size()), argv.data(), testEdition()), 2)
            << argv[1];
    }
}

}  // namespace
