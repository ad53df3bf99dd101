/*
 * Picks the remark for a hand won by folding from the facts of the hand and a draw made by the
 * caller, so equal input gives an equal result.
 */
#include "ega/holdem/showdown_rules.h"

namespace ega::holdem {

// An empty line means silence; the seat is filled in either way. Draws without a case, such as 2,
// 6, 8 and 9 for a winning opponent, stay silent.
stud::SeatRemark foldWinRemark(const stud::FoldWinFacts& facts, int r) {
    stud::SeatRemark remark;
    if (facts.winnerSeat == 0) {
        remark.seat = facts.lastFolder;
        if (r == 0 && facts.playerValue < 100) remark.line = "Good hold cards, huh?";
        // Strictly more than ten big bets: at a big bet of 5, a call of 51 speaks and 50 does not.
        if (r == 1 && 10 * facts.bigBet < facts.toCall) remark.line = "Too rich for my blood";
        if (r == 2) remark.line = "I think you had me beat";
        if (r == 3 && facts.toCall >= 5 * facts.bigBet) remark.line = "You stole this pot";
        return remark;
    }
    remark.seat = facts.winnerSeat;
    switch (r) {
        case 0:
            remark.line = "You gotta pay if you want to see 'em";
            break;
        case 1:
            remark.line = facts.speechOn ? "No doe, no show" : "No dough, no show";
            break;
        case 3:
            remark.line = "You can't win if you don't stay in";
            break;
        case 4:
            remark.line = "Run Rabbit, run";
            break;
        case 5:
            remark.line = "Were you raised in a hen house?";
            break;
        case 7:
            remark.line = "Thank you, thank you";
            break;
        default:
            break;
    }
    return remark;
}

}  // namespace ega::holdem
