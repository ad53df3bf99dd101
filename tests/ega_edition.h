// The EGA edition as its executable builds it, without the window.
#pragma once

#include "ega/edition.h"

inline platform::Edition egaEdition() {
    return ega::egaEdition();
}
