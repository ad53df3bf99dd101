// The EGA main program from its title to the main menu, driven by scripts through the entry.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "ega/main/quilega.h"
#include "platform/entry.h"

namespace {

platform::Edition egaEdition() {
    platform::Edition e;
    e.title = "quilega";
    e.mainProgram = "QUILEGA";
    e.programs = {"QUILEGA"};
    e.makeBlock = [] { return std::make_unique<ega::main::EgaSharedBlock>(); };
    e.makeProgram = [](std::string_view, platform::Machine& m,
                       platform::SharedBlock& b) -> std::unique_ptr<platform::Program> {
        return std::make_unique<ega::main::Quilega>(m, static_cast<ega::main::EgaSharedBlock&>(b));
    };
    return e;
}

class EgaSignIn : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("quil-signin-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::copy(QUIL_EGA_DIST, dir / "prog",
                              std::filesystem::copy_options::recursive);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    int run(const std::string& script, std::vector<std::string> extra = {}) {
        std::ofstream(dir / "script") << script;
        std::vector<std::string> args = {"quilega",
                                         "--dir",
                                         (dir / "prog").string(),
                                         "--headless",
                                         "--input",
                                         (dir / "script").string(),
                                         "--trace",
                                         (dir / "trace").string(),
                                         "--screen-dump",
                                         (dir / "dump").string(),
                                         "--seed",
                                         "7"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<const char*> argv;
        for (const auto& a : args)
            argv.push_back(a.c_str());
        return platform::runEdition(static_cast<int>(argv.size()), argv.data(), egaEdition());
    }

    std::string file(const char* name) {
        std::ifstream in(dir / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path dir;
};

TEST_F(EgaSignIn, RefusesBadNamesAndGreetsAGoodOneAloud) {
    EXPECT_EQ(run("expect What was your name again?\n"
                  "type Abcdefghi\nkey Enter\n"
                  "wait 5\ntype Z\nkey Enter\n"
                  "wait 5\ntype zuzana\nkey Enter\n"),
              0);
    std::string trace = file("trace");
    auto has = [&](const std::string& pattern) {
        return std::regex_search(trace, std::regex(pattern));
    };
    EXPECT_TRUE(has("say Dadud 0 4 4 6 Brindlewick presents\n")) << trace;
    EXPECT_TRUE(has("say Dadud 0 4 4 6 Quillbrook\n"));
    EXPECT_TRUE(has("say Zadi 0 3 3 4 What was your name again\\?\n"));
    EXPECT_TRUE(has("say (Dadud|Rerar) [0-9 ]+ Too long!  2 to 8 characters\n"));
    EXPECT_TRUE(has("say (Dadud|Rerar) [0-9 ]+ Too short!  2 to 8 characters\n"));
    EXPECT_TRUE(has("say Zadi 0 3 3 4 Welcome, Zuzana\nend 0\n"));
}

TEST_F(EgaSignIn, WithoutSpeechTheRefusalIsPrintedAndWaitsForTheStrike) {
    EXPECT_EQ(run("expect What was your name again?\n"
                  "type Abcdefghi\nkey Enter\n"
                  "expect Too long!  2 to 8 characters\n"
                  "snap " +
                      (dir / "refused").string() +
                      "\n"
                      "key Enter\n"
                      "expect What was your name again?\n"
                      "type Jo\nkey Enter\n",
                  {"--no-speech"}),
              0);
    std::string refused = file("refused");
    EXPECT_EQ(refused.substr(0, refused.find('\n')),
              std::string(26, ' ') + "Too long!  2 to 8 characters");
    EXPECT_EQ(file("trace").find("say "), std::string::npos);
    EXPECT_TRUE(std::filesystem::file_size(dir / "refused.png") > 1000);
}

TEST_F(EgaSignIn, AnEmptyAnswerEndsTheProgram) {
    EXPECT_EQ(run("expect What was your name again?\nkey Enter\n"), 0);
    EXPECT_EQ(file("trace").find("Welcome"), std::string::npos);
}

}  // namespace
