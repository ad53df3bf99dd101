// The text edition's front end: the terminal shows the machine's text page (code page 437 as
// UTF-8, attributes as colours or as a monochrome adapter shows them), turns keys and xterm
// mouse reports into BIOS keys and driver state, and plays the speaker's tones. A terminal
// smaller than 80x25, or none, refuses to start (RunEnd, status 1); one without colours makes
// the machine's display monochrome.
#pragma once

#include <memory>

#include "platform/entry.h"
#include "platform/machine.h"

namespace platform {

std::unique_ptr<FrontEnd> makeTerminalFrontEnd(Machine& machine, const Options& options);

}  // namespace platform
