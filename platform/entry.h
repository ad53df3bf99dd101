// The one entry both editions' executables use: the platform options, the machine, the front
// end or the headless machine, the program runner, the screen dump and the exit status.
//
//   --dir DIR  --headless  --input FILE  --seed N  --screen-dump FILE  --trace FILE
//   --no-speech  --mute  --mono
// and for the installer alone --target DIR and the command tail: every other argument.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/program.h"
#include "platform/shared_block.h"

namespace platform {

struct Options {
    std::filesystem::path dir;
    bool headless = false;
    std::optional<std::filesystem::path> input;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> screenDump;
    std::optional<std::filesystem::path> trace;
    bool noSpeech = false;
    bool mute = false;
    bool mono = false;  // a monochrome adapter
    // The installer's hard disk C:; the home directory when not given.
    std::optional<std::filesystem::path> target;
    // The arguments that are no options, joined by blanks, as DOS hands a program its command line.
    std::string commandTail;
};

// Returns an error message for a bad command line, or nothing. Only FROMDISKETTES takes --target
// and a command tail; the editions refuse both.
std::optional<std::string> parseOptions(int argc, const char* const* argv, Options& options,
                                        bool fromDiskettes = false);

// What a window or terminal installs into the machine while it lives.
class FrontEnd {
  public:
    virtual ~FrontEnd() = default;
};

// A program of an edition, registered once: the runner starts it by its stem, and the build puts
// the executable in the program directory under its file name.
struct ProgramFile {
    std::string stem;      // upper case, no extension: "VOSKEGA"
    std::string fileName;  // as the programs chain to it: "voskega.ovl"
    // Builds the program around the machine and the block.
    std::function<std::unique_ptr<Program>(Machine&, SharedBlock&)> make;
};

struct Edition {
    std::string title;                  // for messages
    std::string mainProgram;            // stem started when the executable's own name is no program
    bool textEdition = false;           // mouse positions of scripts in cells, text-mode screen
    std::vector<ProgramFile> programs;  // every program of the edition; no other stem runs
    // The installer: A: is the diskette drive and the current drive, holding --dir (disk n is
    // the folder DISKn beside it); C: is --target. No other drive is mapped.
    bool fromDiskettes = false;
    std::function<std::unique_ptr<SharedBlock>()> makeBlock;
    // The interactive front end; null while the edition has none. It may refuse to start by
    // throwing RunEnd (a terminal too small), whose status the run ends with.
    std::function<std::unique_ptr<FrontEnd>(Machine&, const Options&)> makeFrontEnd;
};

int runEdition(int argc, const char* const* argv, const Edition& edition);

}  // namespace platform
