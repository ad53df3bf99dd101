// A headless run of an edition in a fresh directory of its own: a script in, the trace and the
// screen dump out, as the command line of every executable takes them.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backends/headless/script_input.h"
#include "platform/entry.h"
#include "platform/program_flow.h"
#include "platform/speech.h"

class Scenario : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("quil-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "prog");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The program directory the run uses, filled as an installed edition's (FROM).
    void installProgramDirectory(const std::filesystem::path& from) {
        std::filesystem::copy(from, dir / "prog",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::copy_symlinks);
    }

    // Runs the edition as the executable SELF with the script; --dir is dir/prog.
    int run(const platform::Edition& edition, const std::string& script, const std::string& self,
            const std::vector<std::string>& extra = {}) {
        std::ofstream(dir / "script") << script;
        std::vector<std::string> args = {self,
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
        return platform::runEdition(static_cast<int>(argv.size()), argv.data(), edition);
    }

    std::string file(const std::string& name) const {
        std::ifstream in(dir / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Runs one program in this process on a headless machine in virtual time, over dir/prog and
    // in the EGA mode a chain leaves behind; MAKE builds the program around the machine. Returns
    // how it ended: "end", "chain FILE", "run end STATUS" or "returned".
    template <class Make>
    std::string runProgram(const std::string& script, bool speech, platform::Trace& trace,
                           Make make) {
        platform::MachineConfig config;
        config.virtualClock = true;
        config.seed = 3;
        config.speechAvailable = speech;
        platform::Machine machine(config, &trace);
        platform::RecordingSpeech recordedSpeech;
        machine.setSpeechEngine(&recordedSpeech);
        machine.dos().mapDrive('C', dir / "prog");
        machine.setVideoMode(platform::Machine::EgaMode);
        platform::ScriptInput input(platform::parseScript(script), false);
        machine.setInput(&input);
        auto program = make(machine);
        std::string ended = "returned";
        try {
            program->run();
        } catch (const platform::ProgramEnd&) {
            ended = "end";
        } catch (const platform::ProgramChain& c) {
            ended = "chain " + c.fileName;
        } catch (const platform::RunEnd& e) {
            ended = "run end " + std::to_string(e.status) + "\n" + e.message;
        }
        screen = machine.screenRows();
        lastProgram = std::move(program);
        return ended;
    }

    std::filesystem::path dir;
    std::vector<std::string> screen;
    // The program of the last runProgram, for a look at what it left.
    std::shared_ptr<platform::Program> lastProgram;
};
