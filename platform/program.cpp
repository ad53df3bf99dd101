/*
 * Runs programs one after another in a single process: the factory makes each from its stem, it
 * runs until it returns or throws, and a chain names the next. The chained name is looked up
 * through the machine's DOS before it is cut to a stem. The loop ends with an exit status for the
 * caller.
 */
#include "platform/program.h"

#include <cctype>

#include "platform/program_flow.h"

namespace platform {

std::string programStem(std::string_view fileName) {
    auto slash = fileName.find_last_of("\\/:");
    if (slash != std::string_view::npos) fileName = fileName.substr(slash + 1);
    // The stem ends at the first dot, not the last: "d:x.y.exe" gives "X". Without a dot, substr
    // takes the whole name.
    auto dot = fileName.find('.');
    std::string stem(fileName.substr(0, dot));
    for (char& c : stem)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return stem;
}

namespace {

// A chained name without an extension is the program itself or its .EXE.
bool programFileExists(Dos& dos, const std::string& name) {
    if (dos.exists(name)) return true;
    auto last = name.find_last_of("\\:");
    // The search starts at the last separator, so a dot in a directory name does not count:
    // "C:\A.B\GAME" still gets the .EXE try.
    bool hasExtension = name.find('.', last == std::string::npos ? 0 : last) != std::string::npos;
    return !hasExtension && dos.exists(name + ".EXE");
}

}  // namespace

int runPrograms(Machine& machine, SharedBlock& block, const ProgramFactory& factory,
                std::string start, std::string& message) {
    std::string stem = std::move(start);
    for (;;) {
        std::unique_ptr<Program> program = factory(stem);
        if (!program) {
            message = "Program file " + stem + " is not a program of this edition.";
            return ExitMissingProgram;
        }
        machine.programStarted();
        std::string next;
        try {
            program->run();
            return ExitNormal;
        } catch (const ProgramEnd&) {
            return ExitNormal;
        } catch (const ProgramChain& chain) {
            next = chain.fileName;
        }
        // The old program is destroyed before the factory makes its successor, so the two do not
        // overlap.
        program.reset();
        // Traced before the file check, so a chain to a missing file still leaves its lines.
        if (machine.trace().active()) {
            machine.trace().chain(next, block.returnCodeValue());
            BlockTrace lines(machine.trace());
            block.traceVariables(lines);
        }
        if (!programFileExists(machine.dos(), next)) {
            message = "Program file not found: " + next;
            return ExitMissingProgram;
        }
        stem = programStem(next);
    }
}

}  // namespace platform
