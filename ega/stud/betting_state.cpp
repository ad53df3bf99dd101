#include "ega/stud/betting_state.h"

namespace ega::stud {

bool nextSeat(std::int16_t& actingSeat, const std::int16_t& closingSeat, std::int16_t& roundOver,
              std::int16_t& roundCount, const std::array<std::int16_t, 5>& folded,
              RoundHooks& hooks) {
    // `folded` is read afresh at every step: the win-by-fold check folds the seats out of the game.
    for (;;) {
        hooks.checkWinByFold();
        actingSeat = static_cast<std::int16_t>((actingSeat + 1) % 5);
        if (folded[static_cast<std::size_t>(actingSeat)] != 1) break;
    }
    if (actingSeat != closingSeat) return false;
    roundOver = 1;
    hooks.endBettingRound();
    ++roundCount;
    return true;
}

}  // namespace ega::stud
