/*
 * Checks where nextSeat stops, what it returns, how it counts rounds and in which order it calls
 * its hooks. A table of single steps runs against hooks that log their calls, and a second test
 * uses a hook that folds a seat while the step is under way. Each step starts from a fresh state,
 * so the cases don't depend on one another.
 */
#include "ega/stud/betting_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace ega::stud {
namespace {

// Logs what the state held at the moment of each call, so `state` must be set before the step:
// "end1" proves that roundOver was already 1 when the round's end ran.
struct Recorder : RoundHooks {
    std::vector<std::string> calls;
    const BettingState* state = nullptr;
    void checkWinByFold() override { calls.push_back("fold?" + std::to_string(state->actingSeat)); }
    void endBettingRound() override { calls.push_back("end" + std::to_string(state->roundOver)); }
};

TEST(NextSeat, SkipsFoldedSeatsAndEndsTheRoundAtTheClosingSeat) {
    struct Case {
        const char* what;
        std::int16_t acting, closing;
        std::array<std::int16_t, 5> folded;
        std::int16_t next;
        bool over;
        std::vector<std::string> calls;
    };
    // In the second case seat 4 is folded, so the step runs twice: 3 to 4, then (4 + 1) % 5 = 0,
    // with one check before each move.
    const std::vector<Case> cases = {
        {"the next seat", 1, 3, {}, 2, false, {"fold?1"}},
        {"past folded seats, round the table",
         3,
         2,
         {0, 0, 0, 0, 1},
         0,
         false,
         {"fold?3", "fold?4"}},
        {"back at the closing seat", 2, 3, {}, 3, true, {"fold?2", "end1"}},
        {"a folded seat before the closer",
         0,
         2,
         {0, 1, 0, 0, 0},
         2,
         true,
         {"fold?0", "fold?1", "end1"}},
    };
    for (const Case& c : cases) {
        BettingState state;
        state.actingSeat = c.acting;
        state.closingSeat = c.closing;
        state.cardRound = 2;
        Recorder hooks;
        hooks.state = &state;
        EXPECT_EQ(nextSeat(state, c.folded, hooks), c.over) << c.what;
        EXPECT_EQ(state.actingSeat, c.next) << c.what;
        EXPECT_EQ(state.cardRound, c.over ? 3 : 2) << c.what;
        EXPECT_EQ(hooks.calls, c.calls) << c.what;
    }
}

// The win-by-fold check may fold seats as it looks (the seats out of the game): the step sees it.
TEST(NextSeat, SeesSeatsFoldedByTheWinByFoldCheck) {
    struct FoldsSeatTwo : RoundHooks {
        std::array<std::int16_t, 5>* folded = nullptr;
        void checkWinByFold() override { (*folded)[2] = 1; }
        void endBettingRound() override {}
    };
    std::array<std::int16_t, 5> folded{};
    FoldsSeatTwo hooks;
    hooks.folded = &folded;
    BettingState state;
    state.actingSeat = 1;
    state.closingSeat = 4;
    // The check folds seat 2 before the move from 1 lands there, so the turn goes on to 3, short
    // of the closing seat 4.
    EXPECT_FALSE(nextSeat(state, folded, hooks));
    EXPECT_EQ(state.actingSeat, 3);
}

}  // namespace
}  // namespace ega::stud
