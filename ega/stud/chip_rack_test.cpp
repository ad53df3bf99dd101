#include "ega/stud/chip_rack.h"

#include <gtest/gtest.h>

namespace ega::stud {
namespace {

constexpr float fiveTable = 5;
constexpr float potLimit = 30000;

TEST(RackChipAt, FindsTheChipUnderThePointerStrictlyInsideItsBox) {
    struct Case {
        int x, y, chipsGone;
        float tableLimit;
        int kind;
    };
    const Case cases[] = {
        {90, 250, 0, fiveTable, 0},
        {71, 236, 0, fiveTable, 0},   // first pixel inside
        {70, 250, 0, fiveTable, -1},  // on the border
        {108, 263, 0, fiveTable, 0},
        {109, 250, 0, fiveTable, -1},
        {42, 260, 0, fiveTable, 1},
        {74, 285, 0, fiveTable, 2},
        {28, 292, 0, fiveTable, -1},  // no five-big chip on a limit table
        {28, 292, 0, potLimit, 3},
        {150, 250, 0, potLimit, -1},
        // Once the rack is gone the marker covers most of it and calls as kind 0.
        {42, 260, 4, fiveTable, 0},
        {74, 285, 4, fiveTable, 0},
        {74, 290, 4, fiveTable, 2},  // the big chip's spot below the marker
        {25, 250, 3, fiveTable, -1},
        {25, 250, 4, fiveTable, 0},
        {28, 292, 3, potLimit, 3},  // still found; whether it is on offer is asked apart
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rackChipAt(c.x, c.y, c.chipsGone, c.tableLimit), c.kind)
            << c.x << "," << c.y << " gone " << c.chipsGone;
    }
}

}  // namespace
}  // namespace ega::stud
