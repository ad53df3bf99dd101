#include "ega/stud/betting_state.h"

namespace ega::stud {

bool nextSeat(BettingState& state, const std::array<std::int16_t, 5>& folded, RoundHooks& hooks) {
    // `folded` is read afresh at every step: the win-by-fold check folds the seats out of the game.
    for (;;) {
        hooks.checkWinByFold();
        state.actingSeat = static_cast<std::int16_t>((state.actingSeat + 1) % 5);
        if (folded[static_cast<std::size_t>(state.actingSeat)] != 1) break;
    }
    if (state.actingSeat != state.closingSeat) return false;
    state.roundOver = 1;
    hooks.endBettingRound();
    ++state.cardRound;
    return true;
}

}  // namespace ega::stud
