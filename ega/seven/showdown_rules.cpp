/*
 * Chooses the dealer's and the seats' lines from a draw the caller has already made, so nothing
 * here draws or keeps state: the same facts and draw give the same line. Conditions are tested in
 * turn and a later match overwrites an earlier one, so the order of the tests is part of the
 * result. An empty line means that no remark fits.
 */
#include "ega/seven/showdown_rules.h"

namespace ega::seven {

std::string_view roundOverLine(int cardRound, int r) {
    // Round 5 has a line for any draw, split at 5, while rounds 2 to 4 speak only on draws 8 and
    // 9.
    if (cardRound == 5) return r < 5 ? "Down and dirty" : "Last card";
    if (cardRound >= 2 && cardRound <= 4 && r > 7) return "Pot's right, cards coming";
    return {};
}

SeatRemark showdownRemark(const ShowdownFacts& facts, int r) {
    SeatRemark remark;
    if (facts.winnerSeat == 0) {
        remark.line = "Drag, lucky";
        // With a stake of 250, money 200 and a pot of 60 count as getting even; money 250 does
        // not, as it is not below the stake.
        if (facts.playerMoney < facts.startingStake &&
            facts.playerMoney + facts.pot >= facts.startingStake)
            remark.line = "Glad to see you get even";
        if (r == 2) remark.line = "Everyone has to win sometime";
        if (r == 3 && facts.pot > 1000) remark.line = "You win all the big pots";
        if (r == 4) remark.line = "You sure are lucky";
        // The lowest-numbered computer seat still in speaks; if all have folded, the seat keeps
        // its default.
        for (int s = 1; s < 5; ++s) {
            if (facts.seatFolded[static_cast<std::size_t>(s)] == 0) {
                remark.seat = s;
                break;
            }
        }
        return remark;
    }
    remark.line = facts.speechOn ? "Read em and weep" : "Read 'em and weep";
    // The laugh is added before the lines for draws 1 and 2 are tested, so those replace it too.
    if (facts.speechOn && (r == 7 || facts.winnerValue > 300)) remark.line += " ha ha ha ha ha ha";
    if (r == 1) remark.line = "You gotta let me win sometime";
    if (r == 2 && facts.pot < 500) remark.line = "I win all the little pots";
    remark.seat = facts.winnerSeat;
    return remark;
}

SeatRemark foldWinRemark(const FoldWinFacts& facts, int r) {
    // A computer seat's own remarks are five-card stud's.
    if (facts.winnerSeat != 0) return stud::foldWinRemark(facts, r);
    SeatRemark remark;
    // Set before any line is chosen, so the seat is valid even when the line stays empty, as on
    // draws 5 to 9.
    remark.seat = facts.lastFolder;
    bool nothing = facts.playerValue < 100;
    if (r == 0 && nothing) remark.line = "Good hold cards, huh?";
    if (r == 1 && facts.toCall > 5 * facts.bigBet) remark.line = "Too rich for my blood";
    if (r == 2 && facts.bestShowing < 100) remark.line = "I think you had me beat";
    if (r == 3) remark.line = "I'd rather be lucky than good too";
    if (r == 4 && nothing && facts.cardRound > 4) remark.line = "You're bluff worked";
    return remark;
}

}  // namespace ega::seven
