// Whose turn it is in a betting round and what each seat has put in: the state every game
// module's betting works on, in both editions, and the step to the next seat.
#pragma once

#include <array>
#include <cstdint>

namespace ega::stud {

// Amounts a long pot-limit game can push past 16 bits are wider.
struct BettingState {
    std::int16_t actingSeat = 0;
    std::int16_t openerSeat = 0;
    std::int16_t closingSeat = 0;
    std::array<std::int32_t, 5> putIn{};
    std::int16_t highSeat = 0;
    std::int32_t toCall = 0;
    float betAmount = 0;
    std::int32_t raiseAmount = 0;
    std::int16_t raiseCount = 0;
    std::int16_t roundOpened = 0;
    std::int16_t lastRaiser = -1;
    std::int16_t roundOver = 0;
    // The betting rounds so far: a module deals on by it.
    std::int16_t cardRound = 0;

    // A new round, opened by `first`: nothing put in, nothing owed, no raise yet.
    void openRound(std::int16_t first) {
        actingSeat = closingSeat = openerSeat = highSeat = first;
        raiseCount = 0;
        raiseAmount = 0;
        toCall = 0;
        roundOpened = 0;
        betAmount = 0;
        putIn.fill(0);
    }
};

// What the step to the next seat hands back to the module.
class RoundHooks {
  public:
    virtual ~RoundHooks() = default;
    // Before each step: the hand ends here when every seat but one has folded.
    virtual void checkWinByFold() = 0;
    // Once the turn has come round to the closing seat, with `roundOver` set.
    virtual void endBettingRound() = 0;
};

// Moves `actingSeat` to the next seat still in (`folded` 0), looking for a win by folding before
// each step. True when the turn has come round to `closingSeat`: the round is over, `roundOver`
// was set for its end, which has been run, and `roundCount` counts it. Every game module of
// both editions but the text draw steps its seats through this one routine.
bool nextSeat(std::int16_t& actingSeat, const std::int16_t& closingSeat, std::int16_t& roundOver,
              std::int16_t& roundCount, const std::array<std::int16_t, 5>& folded,
              RoundHooks& hooks);
inline bool nextSeat(BettingState& state, const std::array<std::int16_t, 5>& folded,
                     RoundHooks& hooks) {
    return nextSeat(state.actingSeat, state.closingSeat, state.roundOver, state.cardRound, folded,
                    hooks);
}

}  // namespace ega::stud
