// The end of a seven-card hand: the win by folds, the player's choice of his five, every seat's
// best five, the tie broken over the five played cards, and the winner's remarks.
#include <algorithm>

#include "ega/stud/showdown_rules.h"
#include "support/text_screen.h"
#include "text/seven/marlo.h"

namespace text::seven {

// Ends a hand and picks the words for it. foldWinTaunt covers a win by folds; showdownDisplay
// fills each seat's work cards, shows them and has the winner decided, and winnerRemark then reads
// the winner's five from the same work cards. The two remark functions depend only on the facts
// and the draw they are given. A fold win may yield an empty text, a showdown always yields one.
std::string foldWinRemark(const FoldWinFacts& f, int r) {
    std::string message;
    if (f.winner == main::HumanSeat) {
        if (r == 0 && f.winnerShowing < 100) message = "Good hold cards, huh?";
        if (r == 1 && 5 * f.bigBet < f.toCall) message = "Too rich for my blood!";
        if (r == 2 && f.bestShowing < 100) message = "I think you had me beat!";
        if (r == 3 && static_cast<float>(f.toCall) == f.tableLimit) message = "You stole this pot";
        if (r == 4 && f.street > 3 && f.winnerShowing < 100) message = "You're bluff worked!";
        return message;
    }
    if (f.winnerShowing >= 100) return message;
    switch (r) {
        case 0:
            return "You gotta pay if you want to see 'em!";
        case 1:
            return "No dough no show!";
        case 2:
            return "Bluffed you out again!";
        case 3:
            return "You can't win if you don't stay in!";
        case 4:
            return "Run Rabbit, run!";
        case 5:
            return f.bestShowing < 14 ? "Were you raised in a hen house?" : "";
        case 7:
            return "Thank you, thank you!";
        default:
            return message;
    }
}

// Later tests replace earlier messages, so their order is the priority: the record pot beats the
// dead man's hand, which beats the drawn lines.
std::string showdownRemark(const ShowdownRemarkFacts& f, int r) {
    std::string message;
    // With an ante of 5 the mark is 100: a pot of 120 is big, 80 is little, and exactly 100 is
    // neither.
    const float fewAntes = 20.0F * static_cast<float>(f.ante);
    if (f.winner == main::HumanSeat) {
        message = "Drag, lucky!";
        // The money must not include the pot yet: 80 plus a pot of 40 against a stake of 100 gets
        // the player even.
        if (f.winnerMoney < f.startingStake && f.winnerMoney + f.pot >= f.startingStake)
            message = "Glad to see you get even!";
        if (r == 2) message = "Everyone has to win sometime!";
        if (r == 3 && f.pot > fewAntes) message = "You win all the big pots!";
        if (r == 4) message = "You sure are lucky!";
    } else {
        message = "Read 'em and weep!";
        if (r == 1) message = "You gotta let me win sometime!";
        if (r == 2 && f.pot < fewAntes) message = "I win all the little pots!";
    }
    // With the pairs laid out A A 8 8, the first and third cards give one rank from each.
    if (ega::stud::deadMansHand(f.value, f.rank0, f.rank2))
        message = "A's and 8's - Dead man's hand!";
    // The pot is compared with the previous record, so biggestPot must not have been raised to
    // this pot yet.
    if (f.pot > f.biggestPot && f.winnerHands > 10) message = "Biggest pot of the game!";
    return message;
}

std::string Marlo::foldWinTaunt(int r) {
    // factsOf passes this seat on to later hand evaluations.
    uncontestedSeat = foldWinner;
    remarkDraw = static_cast<std::int16_t>(r);
    return foldWinRemark({.winner = foldWinner,
                          .winnerShowing = showingValue[static_cast<std::size_t>(foldWinner)],
                          .bestShowing = bestShowing,
                          .toCall = toCall,
                          .bigBet = block.bigBet,
                          .tableLimit = block.tableLimit,
                          .street = street},
                         r);
}

std::string Marlo::winnerRemark(int r) {
    const auto w = static_cast<std::size_t>(block.winnerSeat);
    const WorkColumn& played = scoring.workCards[w];
    return showdownRemark({.winner = block.winnerSeat,
                           .value = scoring.showingValue[w],
                           .rank0 = played[0].value,
                           .rank2 = played[2].value,
                           .winnerMoney = block.seatMoney[w],
                           .startingStake = block.startingStake,
                           .pot = block.pot,
                           .biggestPot = block.biggestPot,
                           .ante = block.ante,
                           .winnerHands = block.seatHands[w]},
                          r);
}

// Declared [[noreturn]], so playOut must not come back here; returning would be undefined
// behaviour.
void Marlo::showdown() {
    playOut(true);
}

void Marlo::showdownDisplay() {
    scoring.showingValue = {};
    frameInStep();
    // The player picks his five only in a normal showdown he is still in; otherwise bestFiveOf
    // picks for him.
    if (showAllHands == 0 && block.tutorialMode == 0 && block.seatFolded[main::HumanSeat] == 0) {
        chooseBestFive(63);
    } else {
        support::restoreScreen(machine, feltScreen);
        bestFiveOf(main::HumanSeat);
    }
    showSeatHand(main::HumanSeat);
    for (int s = 1; s < main::SeatCount; ++s) {
        // Must precede showSeatHand, which draws the work cards.
        bestFiveOf(s);
        showSeatHand(s);
    }
    // Coming from dealNextRound street is 7; 6 is the value lastBettingRound and showActionSeat
    // test for.
    street = 6;
    if (showAllHands == 1) {
        messageText = "Hands arranged left to right as dealt";
        noWaitOnce = 1;
        messageLine();
    } else {
        decideWinner();
    }
    labelWinner();
}

void Marlo::showSeatHand(int seat) {
    const auto s = static_cast<std::size_t>(seat);
    WorkColumn& shown = scoring.workCards[s];
    if (showAllHands == 1) {
        // Replaces the best five with the seven as dealt, leaving out the column's extra row.
        std::copy_n(seatCards[s].begin(), 7, shown.begin());
        messageText = "Cards arranged left to right as dealt";
        noWaitOnce = 1;
        messageLine();
    }
    // Counts up to the first empty card: a played hand gives 5, a full deal 7, and a seat that
    // folded on street 3 and is shown as dealt gives 4.
    std::size_t count = 0;
    while (count < 7 && !shown[count].empty())
        ++count;
    // The one-argument member hides the base overload, hence the qualified call.
    TextModule::showSeatHand(seat, count, shown);
}

}  // namespace text::seven
