#include "ega/holdem/scoring.h"

#include <algorithm>

namespace ega::holdem {

// The flop sits where seven-card stud's first three up cards do and is valued as they are.
Scoring scoreFlopBoard(const SevenCards& column) {
    return seven::evaluateShowing3(column);
}

Scoring scoreTurnBoard(const SevenCards& column) {
    Scoring out = seven::evaluateShowing4(column);
    // All four cards of the turn board count towards a five-card straight or flush.
    out.straightFlag *= 4;
    out.flushFlag *= 4;
    if (out.seatValue > 200 && out.seatValue < 300) {
        // One blank after the comma, as the five-card hand has it, where stud's four up cards
        // have two: the arranged pairs valued as five cards with one missing give that name.
        SevenCards pairs{out.arrangedCards[2], out.arrangedCards[3], out.arrangedCards[4],
                         out.arrangedCards[5]};
        out.seatLabel = evaluateHand(pairs).seatLabel;
    }
    return out;
}

CurrentHand evaluateCurrentHand(const SevenCards& column, const HandState& state) {
    std::int16_t first = static_cast<std::int16_t>(column[0].rank());
    std::int16_t second = static_cast<std::int16_t>(column[1].rank());
    std::int16_t holeHigh =
        first == second ? static_cast<std::int16_t>(100 + first) : std::max(first, second);
    if (state.cardRound >= 4) return {seven::evaluateCurrentHand(column, state), holeHigh};

    // Seven-card stud's scorer of fewer than three cards makes a high card or a pair and marks
    // no draw; two hole cards may still be suited or connected, which a pair never is.
    Scoring out = seven::evaluateCurrentHand(column, state);
    const auto& v = out.rankValues;
    const auto& s = out.suitChars;
    out.flushFlag = s[0] != 0 && s[0] == s[1];
    out.straightFlag = v[0] - v[1] == 1;
    return {out, holeHigh};
}

}  // namespace ega::holdem
