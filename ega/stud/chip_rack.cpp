/*
 * Tests a point against the rack's fixed boxes in order of kind; the first box that contains it
 * wins.
 */
#include "ega/stud/chip_rack.h"

namespace ega::stud {

int rackChipAt(int x, int y, int chipsGone, float tableLimit) {
    if (chipsGone == 4 && markerHit.contains(x, y)) return 0;
    int kinds = tableLimit == potLimitTableLimit ? 4 : 3;
    for (int kind = 0; kind < kinds; ++kind) {
        if (rackSpots[static_cast<std::size_t>(kind)].hit.contains(x, y)) return kind;
    }
    return -1;
}

}  // namespace ega::stud
