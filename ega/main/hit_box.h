// The place a click or a drag counts on, as every EGA screen tests it: the borders drawn round a
// button or a cell are not part of it.
#pragma once

namespace ega::main {

// A place the pointer hits only when strictly inside its borders.
struct HitBox {
    int left, top, right, bottom;
    constexpr bool contains(int x, int y) const {
        return x > left && x < right && y > top && y < bottom;
    }
};

}  // namespace ega::main
