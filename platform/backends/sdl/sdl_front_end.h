// The EGA edition's front end: a window that shows the machine's screen, turns keys and the
// mouse into BIOS keys and driver state, plays the speaker and speaks through espeak-ng.
// Without a display the machine reports no EGA, and what the program printed goes to stderr.
#pragma once

#include <memory>

#include "platform/entry.h"
#include "platform/machine.h"

namespace platform {

std::unique_ptr<FrontEnd> makeSdlFrontEnd(Machine& machine, const Options& options);

}  // namespace platform
