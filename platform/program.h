// A program of an edition and the runner that chains programs: it owns nothing but the loop;
// the shared block and the machine belong to the edition's entry and outlive every program.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "platform/shared_block.h"

namespace platform {

class Program {
  public:
    virtual ~Program() = default;
    // The program's entry; it ends by returning, or by throwing ProgramEnd or ProgramChain.
    virtual void run() = 0;
};

// Makes the program whose file stem (upper case, no extension) is given; null when the edition
// has no such program.
using ProgramFactory = std::function<std::unique_ptr<Program>(std::string_view stem)>;

// The upper-case stem of a program file name: "voskega.ovl" and "C:\QUIL\QUILEGA" give
// "VOSKEGA" and "QUILEGA".
std::string programStem(std::string_view fileName);

// Runs START and every program it chains to, in this process, until one ends. Returns the
// exit status: 0, or 5 when a chain names a program file that is missing (with MESSAGE set).
// A RunEnd thrown by the machine passes through.
int runPrograms(Machine& machine, SharedBlock& block, const ProgramFactory& factory,
                std::string start, std::string& message);

}  // namespace platform
