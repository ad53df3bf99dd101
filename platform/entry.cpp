/*
 * Turns a command line into one complete run of an edition. Options are parsed first, and the
 * directory, script and trace are checked, so a bad one ends the run with status 2 before a
 * machine exists. Then the machine is built, its drives are mapped, and speech and input are
 * attached. The program runner gets a factory that looks programs up by stem in the edition's
 * table, and every program it makes shares one machine and one block. At the end the screen is
 * dumped, the front end is taken down and the trace is closed with the exit status.
 */
#include "platform/entry.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "platform/backends/headless/script_input.h"
#include "platform/program_flow.h"

namespace platform {
namespace {

constexpr const char* usage =
    "options: --dir DIR  --headless  --input FILE  --seed N  --screen-dump FILE  --trace FILE  "
    "--no-speech  --mute  --mono";
constexpr const char* installerUsage = "  --target DIR  [command line]";

// A path such as "bin/prog" gives "bin" directly. A bare name, as when the shell found the program
// through PATH, holds no directory, so the link /proc/self/exe is read instead. If that fails too,
// the current directory serves.
std::filesystem::path ownDirectory(const char* argv0) {
    std::filesystem::path self(argv0 != nullptr ? argv0 : "");
    if (self.has_parent_path()) return self.parent_path();
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace

// Fills options as it goes, so after an error the fields set by earlier arguments keep their
// values. Callers should use options only when nothing is returned.
std::optional<std::string> parseOptions(int argc, const char* const* argv, Options& options,
                                        bool fromDiskettes) {
    const std::string fullUsage = std::string(usage) + (fromDiskettes ? installerUsage : "");
    // Set before the loop so that --dir can replace it.
    options.dir = ownDirectory(argc > 0 ? argv[0] : nullptr);
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the argument after the option and moves i onto it, so the loop does not read the
        // value again as an option. It must be called once per option.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--no-speech") {
            options.noSpeech = true;
        } else if (arg == "--mute") {
            options.mute = true;
        } else if (arg == "--mono") {
            options.mono = true;
        } else if (arg == "--dir" || arg == "--input" || arg == "--screen-dump" ||
                   arg == "--trace" || arg == "--seed" || (fromDiskettes && arg == "--target")) {
            auto v = value();
            // A missing value and an empty one are refused alike.
            if (!v || v->empty()) return arg + " needs a value; " + fullUsage;
            if (arg == "--dir") options.dir = *v;
            if (arg == "--target") options.target = *v;
            if (arg == "--input") options.input = *v;
            if (arg == "--screen-dump") options.screenDump = *v;
            if (arg == "--trace") options.trace = *v;
            if (arg == "--seed") {
                std::uint64_t seed = 0;
                // The whole text must be consumed: "12x" stops at the x and is refused. A minus
                // sign fails because the type is unsigned, and a number beyond 64 bits comes back
                // as an error code.
                auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
                if (ec != std::errc() || end != v->data() + v->size()) {
                    return "--seed needs a whole number, not \"" + *v + "\"";
                }
                options.seed = seed;
            }
        } else if (fromDiskettes && !arg.starts_with("--")) {
            // The blank goes in only between words, so "a" and "b" become "a b" with none in
            // front.
            if (!options.commandTail.empty()) options.commandTail += ' ';
            options.commandTail += arg;
        } else {
            // For an edition that is not the installer, plain words and --target end here as well.
            return "unknown option \"" + arg + "\"; " + fullUsage;
        }
    }
    return std::nullopt;
}

// Locals are destroyed in reverse order, so the trace, declared before the machine, outlives the
// pointer the machine is given.
int runEdition(int argc, const char* const* argv, const Edition& edition) {
    Options options;
    if (auto error = parseOptions(argc, argv, options, edition.fromDiskettes)) {
        std::cerr << edition.title << ": " << *error << "\n";
        return 2;
    }
    // With the error code, a path that cannot be examined counts as no directory instead of
    // throwing.
    std::error_code ec;
    if (!std::filesystem::is_directory(options.dir, ec)) {
        std::cerr << edition.title << ": program directory not found: " << options.dir.string()
                  << "\n";
        return 2;
    }

    std::vector<ScriptStep> steps;
    // A headless run without --input is scripted too, with an empty list of steps.
    bool scripted = options.input.has_value() || options.headless;
    if (options.input) {
        std::ifstream in(*options.input, std::ios::binary);
        if (!in) {
            std::cerr << edition.title << ": cannot read the script " << options.input->string()
                      << "\n";
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        try {
            // Parsed before anything is started, so a mistake in the script is reported without
            // running a program.
            steps = parseScript(text.str());
        } catch (const ScriptError& e) {
            std::cerr << edition.title << ": " << options.input->string() << ": " << e.what()
                      << "\n";
            return 2;
        }
    }
    // Tested before the trace is opened, so a run refused here leaves the trace path alone.
    if (!options.headless && !edition.makeFrontEnd) {
        std::cerr
            << edition.title
            << ": this edition has no window or terminal front end yet; run it with --headless\n";
        return 2;
    }

    std::optional<Trace> trace;
    if (options.trace) {
        trace.emplace(options.trace->string());
        if (!trace->open()) {
            std::cerr << edition.title << ": cannot write the trace " << options.trace->string()
                      << "\n";
            return 2;
        }
    } else {
        // The machine takes a trace pointer in either case, so a run without --trace gets the none
        // object rather than a null.
        trace.emplace(Trace::none());
    }

    MachineConfig config;
    // Scripted runs use the virtual clock, even when --input is combined with a front end.
    config.virtualClock = scripted;
    // Without --seed each run draws a fresh number; giving the seed fixes this part of the
    // configuration.
    config.seed = options.seed ? *options.seed : std::random_device{}();
    config.speechAvailable = !options.noSpeech;
    config.mute = options.mute;
    config.monochrome = options.mono;
    config.commandTail = options.commandTail;
    Machine machine(config, &*trace);
    if (edition.fromDiskettes) {
        machine.dos().mapDrive('A', options.dir);
        machine.dos().setCurrentDrive('A');
        const char* home = std::getenv("HOME");
        // The choice falls in order on --target, the HOME variable and the current directory.
        std::filesystem::path target = options.target    ? *options.target
                                       : home != nullptr ? std::filesystem::path(home)
                                                         : std::filesystem::current_path();
        machine.dos().mapDrive('C', target);
    } else {
        machine.dos().mapDrive('C', options.dir);
        machine.dos().setCurrentDrive('C');
    }

    RecordingSpeech recordedSpeech;
    std::unique_ptr<ScriptInput> script;
    std::unique_ptr<FrontEnd> frontEnd;
    if (!options.headless) {
        try {
            frontEnd = edition.makeFrontEnd(machine, options);
        } catch (const RunEnd& end) {
            std::cerr << edition.title << ": " << end.message << "\n";
            machine.trace().end(end.status);
            return end.status;
        }
    }
    if (options.headless) machine.setSpeechEngine(&recordedSpeech);
    if (scripted) {
        // The steps are moved out, so the vector must not be used after this. The input is set
        // after the front end is built, which makes it the last one this function installs.
        script = std::make_unique<ScriptInput>(std::move(steps), edition.textEdition);
        machine.setInput(script.get());
    }

    std::unique_ptr<SharedBlock> block = edition.makeBlock();
    // Returns a pointer into the edition's own table, or null for an unknown stem. The comparison
    // is exact, so case matters.
    auto find = [&](std::string_view stem) -> const ProgramFile* {
        auto it = std::find_if(edition.programs.begin(), edition.programs.end(),
                               [&](const ProgramFile& p) { return p.stem == stem; });
        return it != edition.programs.end() ? &*it : nullptr;
    };
    // Captures the machine, the block and find by reference, so it must not be used after this
    // function returns. An unknown stem yields a null program.
    ProgramFactory factory = [&](std::string_view stem) -> std::unique_ptr<Program> {
        const ProgramFile* program = find(stem);
        return program != nullptr ? program->make(machine, *block) : nullptr;
    };
    // The name the executable was called by selects the first program; a name not in the table
    // falls back to the main program.
    std::string start = programStem(argc > 0 ? argv[0] : "");
    if (find(start) == nullptr) start = edition.mainProgram;

    int status = ExitNormal;
    std::string message;
    // A RunEnd thrown from inside a program carries its own status and message, which replace the
    // ones set above.
    try {
        status = runPrograms(machine, *block, factory, start, message);
    } catch (const RunEnd& end) {
        status = end.status;
        message = end.message;
    }
    if (!message.empty()) std::cerr << edition.title << ": " << message << "\n";
    // Written while the front end still exists, and before the last present, which may throw.
    if (options.screenDump) machine.writeScreenDump(*options.screenDump, !edition.textEdition);
    try {
        machine.present();
    } catch (const ProgramEnd&) {
        // The window was closed just as the run ended.
    }
    // Taken down explicitly so that it is gone before the trace ends, while the machine it was
    // built on is still alive.
    frontEnd.reset();
    machine.trace().end(status);
    return status;
}

}  // namespace platform
