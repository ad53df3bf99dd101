/*
 * Picks the words said when a draw hand ends, leaning on five-card stud's rules. The player's
 * showdown win goes to stud as it is, a computer seat's win gets lines chosen here, and a win by
 * fold is copied into stud's own facts first. The caller makes the random draw and passes it in as
 * r.
 */
#include "ega/draw/showdown_rules.h"

namespace ega::draw {

SeatRemark showdownRemark(const ShowdownFacts& facts, int r) {
    // The stud:: is needed: without it the call would find this same function and recurse without
    // end.
    if (facts.winnerSeat == 0) return stud::showdownRemark(facts, r);
    SeatRemark remark{facts.speechOn ? "Read em and weep" : "Read 'em and weep", facts.winnerSeat};
    if (facts.speechOn && (r == 7 || facts.winnerValue > 300)) remark.line += "  ha ha ha ha ha ha";
    // The two lines below replace the whole remark, laugh included, so r 1 with a value of 805
    // gives no laugh.
    if (r == 1) remark.line = "You gotta let me win sometime";
    if (r == 2 && facts.pot < 500) remark.line = "I win all the little pots";
    return remark;
}

std::string_view deadMansHandLine(const Scoring& winning, bool speechOn) {
    if (!stud::deadMansHand(winning.seatValue, winning.arrangedCards[0].rank(),
                            winning.arrangedCards[2].rank()))
        return {};
    return speechOn ? "Aces and eights      dead man's hand" : "A's and 8's - Dead man's hand";
}

SeatRemark foldWinRemark(const FoldWinFacts& facts, int r) {
    // A computer seat holding a pair or better has nothing to crow about.
    if (facts.winnerSeat != 0 && facts.winnerValue >= 100) return {"", facts.winnerSeat};
    // Stud's remarks, with no up cards showing to hold one back.
    stud::FoldWinFacts stud{
        .winnerSeat = facts.winnerSeat,
        .lastFolder = facts.lastFolder,
        .playerValue = facts.playerValue,
        .toCall = facts.toCall,
        .bigBet = facts.bigBet,
        .bestShowing = 0,
        .speechOn = facts.speechOn,
    };
    // The local variable named stud does not get in the way, since a name before :: is looked up
    // only among namespaces and types.
    return stud::foldWinRemark(stud, r);
}

bool humanBluffed(const FoldWinFacts& facts) {
    return stud::stoleBigPot(facts.winnerSeat, facts.pot, facts.playerValue);
}

}  // namespace ega::draw
