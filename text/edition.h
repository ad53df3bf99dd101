// The text edition's programs, as its executable, the build's program directory and the scenario
// tests take them.
#pragma once

#include "platform/entry.h"

namespace text {

// Everything but the front end, which the executable adds. Mouse positions of scripts are text
// cells.
platform::Edition textEdition();

}  // namespace text
