// The five-card stud module's side of the betting round: what a seat's judgement reads of the
// table, the decisions themselves, and the dealer's line once a round is over.
#include <algorithm>

#include "ega/stud/decisions.h"
#include "ega/stud/voskega.h"

namespace ega::stud {

// Copies the table and the latest scores into one record for the decision functions. It scores
// nothing itself, so scoreForOpening or scoreForFacing must have run for this seat first, or the
// decision rests on an earlier turn's figures.
DecisionInputs Voskega::decisionInputs() const {
    DecisionInputs in;
    auto me = static_cast<std::size_t>(actingSeat);
    in.actingSeat = actingSeat;
    in.cardRound = cardRound;
    in.ownValue = ownValue;
    in.ownStraightFlag = ownStraightFlag;
    in.ownFlushFlag = ownFlushFlag;
    in.ownRanks = ownRanks;
    in.ownSecond = ownSecond;
    in.ownThird = ownThird;
    in.ownShowing = ownShowing;
    in.showStraightFlag = showStraightFlag;
    in.showFlushFlag = showFlushFlag;
    in.bestShowing = bestShowing;
    in.bestOtherShowing = bestOtherShowing;
    in.tableStraightFlag = tableStraightFlag;
    in.tableFlushFlag = tableFlushFlag;
    in.bettorShowing = bettorShowing;
    in.bettorSecond = bettorSecond;
    in.bettorThird = bettorThird;
    // Read for opening decisions as well, so closingSeat has to be a real seat in both cases.
    in.bettorName = block.seatName[static_cast<std::size_t>(closingSeat)];
    in.toCall = toCall;
    in.raiseCount = raiseCount;
    in.openerSeat = openerSeat;
    in.closingSeat = closingSeat;
    in.lastRaiser = lastRaiser;
    in.laidBack = laidBack;
    in.betAmount = betAmount;
    in.seatStyle = static_cast<PlayingStyle>(block.seatStyle[me]);
    in.seatMoney = block.seatMoney[me];
    in.smallBet = block.smallBet;
    in.bigBet = block.bigBet;
    in.pot = block.pot;
    in.foldedCount = block.foldedCount;
    in.speechOn = speechOn;
    in.peekSeat = block.peekSeat;
    in.humanBluffed = block.humanBluffed;
    in.humanFolded = block.seatFolded[0];
    in.humanCards = seatCards[0];
    return in;
}

// Each scoring call works on evalSeat and overwrites the flags and lastScoring, so results are
// picked up straight after each call. The acting seat's own up cards count towards bestShowing
// here, unlike bestOtherShowing in scoreForOpening.
void Voskega::scoreForFacing() {
    tableFlushFlag = tableStraightFlag = 0;
    bestShowing = 0;
    for (int s = 0; s < ega::main::SeatCount; ++s) {
        if (block.seatFolded[static_cast<std::size_t>(s)] == 1) continue;
        evalSeat = static_cast<std::int16_t>(s);
        scoreShowing(cardRound);
        if (flushFlag) tableFlushFlag = 1;
        if (straightFlag) tableStraightFlag = 1;
        bestShowing = std::max(bestShowing, seatValue[static_cast<std::size_t>(s)]);
    }
    // The bettor is scored a second time because the loop leaves lastScoring with the last seat
    // still in. Its ranks must be taken before scoreOwnHand replaces them.
    evalSeat = closingSeat;
    scoreShowing(cardRound);
    bettorShowing = seatValue[static_cast<std::size_t>(closingSeat)];
    // Showing hands leave place 0 to the hole card, so second and third are places 2 and 3 here,
    // against 1 and 2 for a full hand.
    bettorSecond = lastScoring.rankValues[2];
    bettorThird = lastScoring.rankValues[3];
    scoreOwnHand();
}

Decision Voskega::decideOpening() {
    return openingDecision(decisionInputs(), chance);
}

Decision Voskega::decideFacing() {
    return facingBetDecision(decisionInputs(), chance);
}

// Both scores land in the same seatValue place, so the showing one is saved before the full one
// replaces it. With 9h in the hole under 9d 9c, ownShowing is 109 and ownValue 309.
void Voskega::scoreOwnHand() {
    evalSeat = actingSeat;
    scoreShowing(cardRound);
    ownShowing = seatValue[static_cast<std::size_t>(actingSeat)];
    showStraightFlag = straightFlag;
    showFlushFlag = flushFlag;
    scoreCurrentHand();
    ownValue = seatValue[static_cast<std::size_t>(actingSeat)];
    ownStraightFlag = straightFlag;
    ownFlushFlag = flushFlag;
    ownRanks = lastScoring.rankValues;
    // Taken by place, not by distinct rank: K 9 9 5 3 is held as 9 9 13 5 3, which gives 9 and 13.
    // Before round 4 both keep their old values.
    if (cardRound == 4) {
        ownSecond = lastScoring.rankValues[1];
        ownThird = lastScoring.rankValues[2];
    }
}

// The other seats are looked at only in the last round; earlier, their fields stay as they were.
// The own hand comes last so that the flags and lastScoring end up as the acting seat's.
void Voskega::scoreForOpening() {
    if (cardRound == 4) {
        bestOtherShowing = 0;
        tableStraightFlag = tableFlushFlag = 0;
        for (int s = 0; s < ega::main::SeatCount; ++s) {
            if (s == actingSeat || block.seatFolded[static_cast<std::size_t>(s)] == 1) continue;
            evalSeat = static_cast<std::int16_t>(s);
            scoreShowing(4);
            bestOtherShowing = std::max(bestOtherShowing, seatValue[static_cast<std::size_t>(s)]);
            if (straightFlag) tableStraightFlag = 1;
            if (flushFlag) tableFlushFlag = 1;
        }
    }
    scoreOwnHand();
}

// One draw serves both the choice of words here and sayDealerRoundLine, and it is made even when
// no line is chosen. Round 3 always gets a line, rounds 1 and 2 only on a draw above 5.
void Voskega::sayRoundOverLine() {
    int r = chance.random(10);
    std::string line;
    if (cardRound == 3) line = r >= 5 ? "Last crank of the wheel" : "Last card";
    if ((cardRound == 1 || cardRound == 2) && r > 5) line = "Pot's right, cards coming";
    sayDealerRoundLine(line, r);
}

}  // namespace ega::stud
