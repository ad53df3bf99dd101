// The EGA edition's programs, as its executable, the build's program directory and the scenario
// tests take them.
#pragma once

#include "platform/entry.h"

namespace ega {

// Everything but the front end, which the executable adds. Its programs are the one table of
// the edition's programs: the build links the executable under each of their file names.
platform::Edition egaEdition();

}  // namespace ega
