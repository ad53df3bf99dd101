// Five-card stud's side of the end of a hand: its scoring at the showdown and its remarks.
#include "ega/stud/rank_words.h"
#include "ega/stud/showdown_rules.h"
#include "ega/stud/voskega.h"

namespace ega::stud {

void Voskega::scoreAtShowdown() {
    scoreHand();
}

SeatRemark Voskega::showdownRemarkFor(const ShowdownFacts& facts, int r) {
    return showdownRemark(facts, r);
}

std::string Voskega::deadMansHandLine() {
    auto w = static_cast<std::size_t>(block.winnerSeat);
    evalSeat = block.winnerSeat;
    Scoring winning = evaluateHand(seatCards[w], handState());
    if (!deadMansHand(seatValue[w], winning.rankValues[0], winning.rankValues[2])) return {};
    std::string line = "A's and 8's, Dead man's hand";
    if (speechOn == 1) line = cardRankWord(line);
    return line;
}

SeatRemark Voskega::foldWinRemarkFor(int r) {
    return foldWinRemark(foldWinFacts(), r);
}

}  // namespace ega::stud
