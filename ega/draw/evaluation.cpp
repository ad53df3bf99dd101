#include "ega/draw/evaluation.h"

#include <algorithm>
#include <array>
#include <functional>

namespace ega::draw {
namespace {

constexpr stud::EvaluationSteps drawSteps{
    .suitsFollowCards = true,
    .emptyPlacesAreNoCards = true,
    .capitalTwoPair = true,
};

// Four ranks running down by one, among the five sorted highest first; an empty slot's rank 0
// follows no card, there being no rank 1.
bool fourInSequence(const SeatCards& cards) {
    std::array<int, 5> w{};
    for (std::size_t i = 0; i < 5; ++i)
        w[i] = cards[i].rank();
    std::ranges::sort(w, std::greater<>());
    auto runFrom = [&](std::size_t i) {
        return w[i] - w[i + 1] == 1 && w[i + 1] - w[i + 2] == 1 && w[i + 2] - w[i + 3] == 1;
    };
    return runFrom(0) || runFrom(1);
}

// Four of five cards share a suit only if card 0 or card 1 has it; an empty slot has none.
bool fourOfOneSuit(const SeatCards& cards) {
    for (std::size_t i = 0; i < 2; ++i) {
        char suit = cards[i].suit();
        if (suit == 0) continue;
        auto same = std::count_if(cards.begin(), cards.begin() + 5,
                                  [&](const Card& c) { return c.suit() == suit; });
        if (same >= 4) return true;
    }
    return false;
}

}  // namespace

Scoring evaluateHand(const SeatCards& seatCards, bool drawStarted) {
    Scoring w = stud::evaluateHandGeneral(seatCards, {}, drawSteps);
    // Only a made hand's flag is left after the draw: no more cards are coming.
    if (!drawStarted) {
        if (w.straightFlag == 0 && fourInSequence(seatCards)) w.straightFlag = 4;
        if (w.flushFlag == 0 && fourOfOneSuit(seatCards)) w.flushFlag = 4;
    }
    return w;
}

}  // namespace ega::draw
