// The EGA edition's programs, as its executable and the scenario tests start them.
#pragma once

#include "platform/entry.h"

namespace ega {

// Everything but the front end, which the executable adds.
platform::Edition egaEdition();

}  // namespace ega
