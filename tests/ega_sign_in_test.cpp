// The EGA main program from its title to the main menu, driven by scripts through the entry.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "platform/entry.h"
#include "tests/ega_edition.h"
#include "tests/scenario.h"

namespace {

// Each test starts from a newly installed program directory and plays a whole run through run,
// which returns the exit status. What was said and shown is then read back from the files the run
// leaves, such as the trace.
class EgaSignIn : public Scenario {
  protected:
    void SetUp() override {
        Scenario::SetUp();
        installProgramDirectory(QUIL_EGA_DIST);
    }
    int run(const std::string& script, const std::vector<std::string>& extra = {}) {
        return Scenario::run(egaEdition(), script, "quilega", extra);
    }
};

// From the main menu: mark Exit to DOS, then OK.
const std::string exitToDos = "expect QUILLBROOK\nclick left 210 164\nclick left 230 200\n";

// Names hold 2 to 8 characters: the nine of Abcdefghi and the one of Z are refused, and zuzana is
// greeted with a capital as Zuzana.
TEST_F(EgaSignIn, RefusesBadNamesAndGreetsAGoodOneAloud) {
    // With speech on, a refusal needs no key to dismiss it, so after a short wait the next name is
    // typed straight away.
    EXPECT_EQ(run("expect What was your name again?\n"
                  "type Abcdefghi\nkey Enter\n"
                  "wait 5\ntype Z\nkey Enter\n"
                  "wait 5\ntype zuzana\nkey Enter\n" +
                  exitToDos),
              0);
    std::string trace = file("trace");
    auto has = [&](const std::string& pattern) {
        return std::regex_search(trace, std::regex(pattern));
    };
    EXPECT_TRUE(has("say Dadud 0 4 4 6 Brindlewick presents\n")) << trace;
    EXPECT_TRUE(has("say Dadud 0 4 4 6 Quillbrook\n"));
    EXPECT_TRUE(has("say Zadi 0 3 3 4 What was your name again\\?\n"));
    // Either of two voices may speak a refusal, with varying numbers, so the pattern fixes only
    // the words.
    EXPECT_TRUE(has("say (Dadud|Rerar) [0-9 ]+ Too long!  2 to 8 characters\n"));
    EXPECT_TRUE(has("say (Dadud|Rerar) [0-9 ]+ Too short!  2 to 8 characters\n"));
    EXPECT_TRUE(has("say Zadi 0 3 3 4 Welcome, Zuzana\n"));
}

// The Enter after the snapshot dismisses the refusal; only then is the question back for Jo, a
// name of the shortest length allowed.
TEST_F(EgaSignIn, WithoutSpeechTheRefusalIsPrintedAndWaitsForTheStrike) {
    EXPECT_EQ(run("expect What was your name again?\n"
                  "type Abcdefghi\nkey Enter\n"
                  "expect Too long!  2 to 8 characters\n"
                  "snap " +
                      (dir / "refused").string() +
                      "\n"
                      "key Enter\n"
                      "expect What was your name again?\n"
                      "type Jo\nkey Enter\n" +
                      exitToDos,
                  {"--no-speech"}),
              0);
    std::string refused = file("refused");
    // The 28 characters are centred on an 80-column row: (80 - 28) / 2 = 26 blanks before them.
    EXPECT_EQ(refused.substr(0, refused.find('\n')),
              std::string(26, ' ') + "Too long!  2 to 8 characters");
    EXPECT_EQ(file("trace").find("say "), std::string::npos);
    EXPECT_TRUE(std::filesystem::file_size(dir / "refused.png") > 1000);
}

TEST_F(EgaSignIn, AMissingCardFileStaysReportedOnTheTitle) {
    std::filesystem::remove(dir / "prog" / "CDS.IMG");
    // The second expect holds only if the report is still on the screen once the question is
    // there. Enter alone then ends the run with status 0.
    EXPECT_EQ(run("expect What was your name again?\nexpect Error opening card file  2\n"
                  "key Enter\n",
                  {"--no-speech"}),
              0);
}

TEST_F(EgaSignIn, ATitlePictureThatCannotBeReadEndsTheRunWithItsOwnStatus) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> spoil;
        const char* shown;
        const char* told;
    };
    const Case cases[] = {
        {"missing", [](const auto& p) { std::filesystem::remove(p); }, "Error opening image file 2",
         "Picture file l1.IMG cannot be opened (DOS error 2)"},
        {"damaged", [](const auto& p) { std::filesystem::resize_file(p, 100); },
         "Error READING image file", "Picture file l1.IMG is damaged"},
    };
    for (const Case& c : cases) {
        // The picture must be back before each case: the first removes it, and resize_file in the
        // second throws on a file that does not exist.
        SetUp();
        c.spoil(dir / "prog" / "l1.IMG");
        ::testing::internal::CaptureStderr();
        // The script is empty because the run ends before it asks for input.
        EXPECT_EQ(run(""), 6) << c.what;
        std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(told.find(c.told), std::string::npos) << c.what << ": " << told;
        EXPECT_NE(file("dump").find(c.shown), std::string::npos) << c.what << file("dump");
        EXPECT_NE(file("trace").find("end 6"), std::string::npos) << c.what;
    }
}

// An empty name is not refused as too short but taken as leaving, with status 0 and no greeting.
TEST_F(EgaSignIn, AnEmptyAnswerEndsTheProgram) {
    EXPECT_EQ(run("expect What was your name again?\nkey Enter\n"), 0);
    EXPECT_EQ(file("trace").find("Welcome"), std::string::npos);
}

}  // namespace
