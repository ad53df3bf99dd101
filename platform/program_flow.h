// The programs' non-local exits. Each is thrown where a program leaves and caught in one place
// (the runner); none of them is an error.
#pragma once

#include <string>

namespace platform {

// CHAIN: end this program and start the program file named.
struct ProgramChain {
    std::string fileName;
};

// END, or a return to DOS.
struct ProgramEnd {};

// The run itself stops (a scripted run that is used up or whose expectation failed).
struct RunEnd {
    int status;
    std::string message;
};

enum ExitStatus : int {
    ExitNormal = 0,
    ExitScriptUsedUp = 3,
    ExitExpectFailed = 4,
    ExitMissingProgram = 5,
    ExitUnreadableFile = 6,  // a file the program ends on (a picture) is missing or damaged
};

}  // namespace platform
